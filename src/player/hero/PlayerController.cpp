/*
 * Moves and turns the own hero from player input, and stops it while something else has the
 * player's attention. Update runs Move first and Face second, so that turning can tell from this
 * frame's direction whether the hero stands. Events from panels, the console, the menu and
 * animations change flags that gate those two steps. Disabling, enabling and fear travel as remote
 * calls that take effect only on the client owning the hero. The direction is also streamed to the
 * other clients, and the position is saved as the hero covers ground.
 */
#include "src/player/hero/PlayerController.h"

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/input/InputActions.h"
#include "realtime/NetworkStream.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/Bot.h"
#include "src/dungeon/DoorEvents.h"
#include "src/eventmodes/RandomHeroAnimationEvents.h"
#include "src/effects/buffs/BuffBase.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/heroes/HeroesControl.h"
#include "src/hud/FireButton.h"
#include "src/hud/HUDManagerEvents.h"
#include "src/player/ObjectRegistry.h"
#include "src/player/hero/AnimatorIK.h"
#include "src/player/hero/HeroModelData.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"
#include "src/run/LevelProgressSave.h"
#include "src/skills/attackobjects/AutoTargetController.h"
#include "src/shop/chests/LevelChestEvents.h"
#include "src/skills/core/SkillController.h"
#include "src/ui/GameMenuActiveEvent.h"
#include "src/ui/JihnInteractEvents.h"

namespace player {

namespace {
constexpr float kLookDistance = 1000.0f;
constexpr float kNoLength = 0.00001f;
constexpr float kParallel = 1e-15f;

float Yaw(engine::Vector3 direction) { return engine::Quat::EulerAngles(engine::Quat::LookRotation(direction)).y; }

// The angle from the hero's forward axis to the direction, negative towards its left.
float SignedAngle(const engine::Transform& hero, engine::Vector3 direction) {
  const engine::Vector3 forward = hero.forward();
  const float lengths = glm::length(direction) * glm::length(forward);
  float angle = 0;
  // A direction of no length has no angle; 0 is returned instead of dividing by zero.
  if (lengths >= kParallel) {
    // Rounding can carry the cosine just past 1, where acos has no result, hence the clamp. With
    // the hero facing +Z and its right at +X, the direction +X gives 90 and -X gives -90.
    angle = std::acos(engine::Mathf::Clamp(glm::dot(direction, forward) / lengths, -1.0f, 1.0f)) * engine::Mathf::Rad2Deg;
  }
  return glm::dot(direction, hero.right()) < 0 ? -angle : angle;
}
}  // namespace

void PlayerController::BindMethods(engine::MethodTable& t) {
  t.Rpc("DisablePlayerRPC", &PlayerController::DisablePlayerRPC, engine::Sender::Owner());
  t.Rpc("EnablePlayerRPC", &PlayerController::EnablePlayerRPC, engine::Sender::Owner());
  // Mobs fear heroes from their behaviour trees, which run on the master.
  t.Rpc("ApplyFearBuffRPC", &PlayerController::ApplyFearBuffRPC, engine::Sender::Master());
}

// Answers from the registry that Awake fills and OnDestroy empties.
PlayerController* PlayerController::GetPlayerController(const engine::GameObject* go) {
  return engine::Singleton<ObjectRegistry<PlayerController>>::Get().Find(go);
}

void PlayerController::Awake() {
  engine::Singleton<ObjectRegistry<PlayerController>>::Get().Add(gameObject(), *this);
  playerParams_ = GetComponent<PlayerParams>();
  skillController_ = GetComponent<skills::SkillController>();
  bot_ = GetComponent<bots::Bot>();
  view_ = GetComponent<realtime::NetworkView>();
  // An animator handed over before Awake is kept.
  if (!playerAnimator_) playerAnimator_ = GetComponent<PlayerAnimator>();
  // The start and end events come in pairs, but holds are not counted: a single Release frees
  // movement and turning however many holds came before.
  subs_.Add<ui::OnJihnInteractStartEvent>(this, &PlayerController::HoldStill);
  subs_.Add<ui::OnJihnInteractEndEvent>(this, &PlayerController::Release);
  subs_.Add<shop::OnChestLevelPanelShowEvent>(this, &PlayerController::HoldStill);
  subs_.Add<shop::OnChestLevelPanelHideEvent>(this, &PlayerController::Release);
  subs_.Add<dungeon::MyHeroEnterDoorEvent>(this, &PlayerController::OnEnterDoor);
  subs_.Add<core::GameMenuActiveEvent>(this, &PlayerController::OnGameMenuActive);
  subs_.Add<core::ConsolStatusChanged>(this, &PlayerController::OnConsolStatusChanged);
  subs_.Add<NewModelInstantiateEvent>(this, &PlayerController::OnNewModel);
  subs_.Add<eventmodes::OnRandomHeroAnimationStartEvent>(this, &PlayerController::HoldStill);
  subs_.Add<eventmodes::OnRandomHeroAnimationFinishEvent>(this, &PlayerController::Release);
}

void PlayerController::OnDestroy() { engine::Singleton<ObjectRegistry<PlayerController>>::Get().Remove(gameObject(), *this); }

void PlayerController::OnPhotonInstantiate(const realtime::MessageInfo&) {
  // The view is made with the object; the siblings found at creation may predate it.
  view_ = GetComponent<realtime::NetworkView>();
  bot_ = GetComponent<bots::Bot>();
  const realtime::NetworkView* view = view_.get();
  const bool mine = view && view->isMine();
  if (view) gameObject().set_name("Player " + std::to_string(view->viewID()) + " " + (mine ? "mine" : ""));
  // Switching off stops Update for bots and other players' heroes. Event handlers and remote calls
  // do not depend on that, so they check ownership themselves.
  if (!mine || bot_) set_enabled(false);
}

// Writing and reading must stay matched, one value each. A received value of another type is
// dropped and the last direction stays.
void PlayerController::OnPhotonSerializeView(realtime::NetworkStream& stream, const realtime::MessageInfo&) {
  if (stream.isWriting()) {
    stream.SendNext(moveDiretion_);
    return;
  }
  const engine::Value received = stream.ReceiveNext();
  if (const auto* direction = received.as<engine::Vector3>()) moveDiretion_ = *direction;
}

void PlayerController::SetParts(engine::GameObject* castPoint, engine::Transform* playerCircle) {
  castPoint_ = castPoint;
  playerCircle_ = playerCircle;
}

// A paused application may be closed without returning, so the position is saved now instead of
// after the next stretch of walking.
void PlayerController::OnApplicationPause(bool paused) {
  const realtime::NetworkView* view = view_.get();
  if (paused && view && view->isMine() && !bot_) SavePosition();
}

void PlayerController::set_playerAnimator(PlayerAnimator* animator) { playerAnimator_ = animator; }

void PlayerController::set_animatorIK(AnimatorIK* animatorIK) { animatorIK_ = animatorIK; }

void PlayerController::SetTargetToLook(engine::GameObject* target) { target_ = target; }

void PlayerController::OnNewModel(HeroModelData* const& data) {
  const realtime::NetworkView* view = view_.get();
  // Every controller hears of every new model; the owner's view ID tells whether this one is
  // meant.
  if (data && view && view->viewID() == data->GetOwnerViewID()) animatorIK_ = data->GetAnimatorIK();
}

void PlayerController::OnConsolStatusChanged(core::ConsolStatusChangedArgs* const& args) {
  if (args) consolBlock_ = args->isConsolActive;
}

void PlayerController::ZeroMoveAnimation() {
  if (PlayerAnimator* animator = playerAnimator_.get()) animator->MoveAnim(0, 0);
}

// Concerns the own, active hero only. The animation is zeroed because Move stops feeding the
// animator, which would otherwise keep walking on the last speed it was given.
void PlayerController::HoldStill() {
  const realtime::NetworkView* view = view_.get();
  if (!view || !view->isMine() || !gameObject().activeInHierarchy()) return;
  ZeroMoveAnimation();
  _canMove = false;
  _canRotate = false;
}

void PlayerController::Release() {
  const realtime::NetworkView* view = view_.get();
  if (!view || !view->isMine() || !gameObject().activeInHierarchy()) return;
  _canMove = true;
  _canRotate = true;
}

// With the menu open neither step runs: this returns before Face, and Face tests the menu again
// for the case where movement was already blocked. A hero that may not move can still turn if
// _canRotate allows it.
void PlayerController::Update() {
  if (run::GameManager::isRejoin() || bot_ || isPlayerDisable_) return;
  const float dt = engine::Time::deltaTime();
  // Read each frame, so a change of the stat acts at once; without params the last value stays in
  // use.
  if (const PlayerParams* params = playerParams_.get()) angularSpeed_ = params->rotatonSpeed().GetValue();
  if (_canMove && !consolBlock_) {
    if (isGameMenuActive_) return;
    Move(dt);
  }
  Face(dt);
}

// currAcceleration_ runs between 0 and 1 and scales the speed, rising while there is input and
// falling without it. For instance, with an acceleration time of 0.2 seconds a frame of 0.02 adds
// 0.1, so full speed takes ten such frames.
void PlayerController::Move(float dt) {
  heroes::HeroesControl* control = heroes::HeroesControl::Get();
  moveDiretion_ = control ? control->GetDirection() : engine::Vector3(0);
  const float speed = playerParams_ ? playerParams_->speed.GetValue() : 0.0f;
  const engine::Vector3 step = moveDiretion_ * dt * speed;
  // A speed of zero counts as no step too, even with input held.
  const bool stepping = glm::dot(step, step) > 0;
  currAcceleration_ += stepping ? dt / accelerationTime_ : -dt / deaccelerationTime_;
  currAcceleration_ = engine::Mathf::Clamp01(currAcceleration_);
  engine::Transform& hero = transform();
  const engine::Vector3 before = hero.position();
  // Without a step the hero glides on along its last direction while the acceleration runs out.
  const engine::Vector3 along = stepping ? moveDiretion_ : oldMoveDiretion_;
  // The position is written without any collision test; PlayerColisions corrects it in LateUpdate.
  hero.set_position(hero.position() + along * dt * speed * currAcceleration_);
  if (PlayerAnimator* animator = playerAnimator_.get()) {
    // The animator gets the actual speed, which fades during the glide, and the direction relative
    // to where the hero faces, so that walking sideways or backwards can be told from walking
    // ahead.
    animator->MoveAnim(speed * glm::length(along) * currAcceleration_, SignedAngle(hero, along));
  }
  // Only a real step is remembered; storing a zero direction would end the glide at once.
  if (stepping) oldMoveDiretion_ = moveDiretion_;
  if (view_ && view_->isMine()) {
    // Counts down the ground covered by this step; SavePosition refills the distance, so saves
    // come by distance walked and not by time.
    distanceToSave_ -= glm::distance(before, hero.position());
    if (distanceToSave_ <= 0) SavePosition();
  }
}

// Picks the wanted yaw from the look direction, lets a target override it, then turns part of the
// way there.
void PlayerController::Face(float dt) {
  if (!_canRotate || consolBlock_ || engine::InputActions::Get().isBlock() || isGameMenuActive_) return;
  heroes::HeroesControl* control = heroes::HeroesControl::Get();
  engine::Transform& hero = transform();
  const engine::Vector3 look = control ? glm::normalize(control->GetLookDirection()) : hero.forward();
  float wanted = Yaw(look);
  // While the fire button is pressed the automatic target decides, even if it finds none;
  // otherwise the one given to SetTargetToLook does.
  const engine::GameObject* target =
      hud::FireButton::isPressed() ? skills::AutoTargetController::Get().GetTarget(distanceToTarget_) : target_.get();
  if (target) {
    engine::Vector3 towards = target->transform().position() - hero.position();
    // Height is left out so that a target above or below does not affect the yaw. One at the
    // hero's own spot gives no direction, and the look direction stays in force.
    towards.y = 0;
    const float length = glm::length(towards);
    if (length > kNoLength) wanted = Yaw(towards / length);
  }
  // Taken from the facing before this frame's turn, so the look point trails the rotation by a
  // frame.
  engine::Vector3 ahead = hero.position() + hero.forward() * kLookDistance;
  ahead.y = AnimatorIK::kLookHeight;
  lookPoint_ = ahead;
  if (AnimatorIK* ik = animatorIK_.get()) ik->SetLookPoint(ahead.x, ahead.y, ahead.z);
  const float old = hero.eulerAngles().y;
  // The shorter way round: from 350 to 10 this is 20, not -340.
  const float difference = engine::Mathf::DeltaAngle(old, wanted);
  // Covers a share of the remaining angle, so the turn slows as it nears the goal, and the clamp
  // keeps a long frame from overshooting. With dt 0.02 and angular speed 10 the share is 0.2: from
  // 350 towards 10 the hero turns 4 degrees, to 354.
  hero.set_rotation(engine::Quat::Euler(0, old + difference * engine::Mathf::Clamp01(dt * angularSpeed_), 0));
  PlayerAnimator* animator = playerAnimator_.get();
  const bool stood = glm::dot(moveDiretion_, moveDiretion_) == 0;
  if (animator) animator->TurmAnim(stood);
  // The turn animation plays only for a hero standing still, and ends once the rest is small. With
  // the same numbers the limit is 0.2 radians, about 11.5 degrees, so a difference of 20 keeps it
  // playing.
  if (animator && std::abs(difference) * engine::Mathf::Deg2Rad <= dt * angularSpeed_) animator->TurmAnim(false);
  // The circle follows the look direction at once, even while the hero turns towards a target.
  if (engine::Transform* circle = playerCircle_.get()) circle->set_rotation(engine::Quat::LookRotation(look));
}

// Every save refills the distance, including the one made on pause.
void PlayerController::SavePosition() {
  if (bot_) return;
  distanceToSave_ = run::LevelProgressSave::positionSaveDistance;
  const engine::Vector3 p = transform().position();
  run::LevelProgressSave::SaveHeroPosition(p.x, p.y, p.z);
}

void PlayerController::DisablePlayer(std::int32_t viewId) {
  if (realtime::NetworkView* view = view_.get()) view->RPC<&PlayerController::DisablePlayerRPC>(realtime::RpcTarget::All, viewId);
}

void PlayerController::EnablePlayer(std::int32_t viewId) {
  if (realtime::NetworkView* view = view_.get()) view->RPC<&PlayerController::EnablePlayerRPC>(realtime::RpcTarget::All, viewId);
}

// The call reaches all clients; only the one that owns this view and was addressed by its ID acts,
// so input on other clients is not blocked.
bool PlayerController::IsAddressedOwner(std::int32_t viewId) const {
  const realtime::NetworkView* view = view_.get();
  return view && view->isMine() && view->viewID() == viewId;
}

// Each switch set here is set back in EnablePlayerRPC, so a new one belongs in both. A Release
// arriving meanwhile may set _canMove, but isPlayerDisable_ still keeps Update from running.
void PlayerController::DisablePlayerRPC(std::int32_t viewId) {
  if (!IsAddressedOwner(viewId)) return;
  engine::Log::Info("Disable player");
  isPlayerDisable_ = true;
  // Needed because Update no longer reaches the animator.
  ZeroMoveAnimation();
  if (AnimatorIK* ik = animatorIK_.get()) ik->set_enabled(false);
  engine::InputActions::Get().set_isBlock(true);
  _canMove = false;
  if (skills::SkillController* skills = skillController_.get()) skills->SetCanUseSkills(false);
}

void PlayerController::ApplyFearBuff(const std::string& buffName, std::int32_t ownerViewId) {
  const PlayerPerks* perks = PlayerPerks::GetPlayerPerks(&gameObject());
  // A stunned hero is passed over before anything is sent.
  if (perks && perks->HavePerk(PerkType::stuned)) return;
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    view->RPC<&PlayerController::ApplyFearBuffRPC>(realtime::RpcTarget::All, buffName, ownerViewId);
  }
}

// Only the buff's name travels; the owning client looks it up in its own buffs and adds it there,
// so it is not added once per client.
void PlayerController::ApplyFearBuffRPC(const std::string& buffName, std::int32_t ownerViewId) {
  const auto* view = GetComponent<realtime::NetworkView>();
  if (!view || !view->isMine()) return;
  const auto* buffs = GetComponent<effects::CurrentBuffs>();
  const effects::BuffBase* fear = buffs ? buffs->GetBuffFromBuffDb(buffName) : nullptr;
  if (!fear) {
    engine::Log::Error("Fear buff not found in current buffs on " + gameObject().name());
    return;
  }
  realtime::NetworkView* owner = realtime::RealtimeClient::Get().FindView(ownerViewId);
  // The view that caused the fear may be gone by now; the buff is then added with a null source
  // object.
  engine::GameObject* ownerObject = owner ? &owner->gameObject() : nullptr;
  effects::BuffBase::AddBuff(*fear, gameObject(), ownerObject, ownerObject);
}

void PlayerController::EnablePlayerRPC(std::int32_t viewId) {
  if (!IsAddressedOwner(viewId)) return;
  isPlayerDisable_ = false;
  if (AnimatorIK* ik = animatorIK_.get()) ik->set_enabled(true);
  engine::InputActions::Get().set_isBlock(false);
  _canMove = true;
  if (skills::SkillController* skills = skillController_.get()) skills->SetCanUseSkills(true);
}

// Falls back to the hero's own position while no cast point is set or it no longer exists.
engine::Vector3 PlayerController::castPoint() const {
  const engine::GameObject* point = castPoint_.get();
  return point ? point->transform().position() : transform().position();
}

}  // namespace player
