/*
 * Lets an ally revive a fallen hero by holding the interact control inside a trigger around it.
 * The hero's death opens the zone, and an ally who enters gets this spot's start and stop handlers
 * hung on its interact controller. A finished hold revives nobody here: it sends the fallen hero's
 * view id to the master, and the revival signal later closes the spot. The rescuer references and
 * handler ids are shared by all these steps, so each ending frees the ally and takes the handlers
 * off before it forgets the ally.
 */
#include "src/run/PlayerResurectController.h"

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/SphereCollider.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/player/PlayerInteractController.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/hero/PlayerController.h"
#include "src/run/GameManager.h"
#include "src/skills/core/SkillController.h"

namespace run {

namespace {
// Seconds between bar updates, 25 a second. It sets how smooth the bar is, while the length of the
// hold comes from network time.
constexpr float kBarStep = 0.04f;
double NetworkTime() { return realtime::RealtimeClient::Get().time(); }
}  // namespace

PlayerResurectController& PlayerResurectController::AddTo(engine::GameObject& hero) {
  engine::GameObject& spot = engine::GameObject::Create("ResurectSpot", &hero.transform());
  spot.set_layer(engine::PhysicsLayers::Triggers);
  auto& zone = spot.AddComponent<engine::SphereCollider>();
  zone.set_radius(kSpotRadius);
  zone.set_isTrigger(true);
  return spot.AddComponent<PlayerResurectController>();
}

void PlayerResurectController::Start() {
  zone_ = GetComponent<engine::Collider>();
  if (zone_) zone_->set_enabled(false);
  // The spot is a child of the hero, so the health is searched for up the hierarchy. Without one
  // nothing is subscribed and the spot stays dormant.
  playerHealth_ = gameObject().GetComponentInParent<player::PlayerHealth>();
  if (!playerHealth_) return;
  dieHandler_ = playerHealth_->onDie.Subscribe([this](player::Health*, engine::Vector3) { Activate(); });
  resurectHandler_ = playerHealth_->onPlayerResurect.Subscribe([this](player::PlayerHealth*) { DisableInteractObject(); });
}

void PlayerResurectController::OnDestroy() {
  // These two handlers capture a bare this, so they must come off the health before this object is
  // gone.
  if (playerHealth_) {
    playerHealth_->onDie.Unsubscribe(dieHandler_);
    playerHealth_->onPlayerResurect.Unsubscribe(resurectHandler_);
  }
  Unhang(rescuerInteract_.get());
}

void PlayerResurectController::Activate() {
  // Set before the zone opens, because Admits() refuses contacts while it is false.
  isActive_ = true;
  if (zone_) zone_->set_enabled(true);
}

// Accepts only a hero this client controls, so an ally is bound on its own machine and not on the
// others. A hero with no network view passes. Reads playerHealth_ unchecked: the caller tests it
// first.
bool PlayerResurectController::Admits(const engine::GameObject& hero) const {
  const auto* view = hero.GetComponent<realtime::NetworkView>();
  if (view && !view->isMine()) return false;
  return isActive_ && hero.layer() == engine::PhysicsLayers::Player && &hero != &playerHealth_->gameObject();
}

void PlayerResurectController::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& hero = other.gameObject();
  // One rescuer at a time: while one is bound, further heroes are ignored.
  if (!playerHealth_ || !Admits(hero) || rescuer_) return;
  auto* interact = hero.GetComponent<player::PlayerInteractController>();
  if (!interact) return;
  rescuer_ = &hero;
  rescuerInteract_ = interact;
  rescuerController_ = hero.GetComponent<player::PlayerController>();
  rescuerSkills_ = hero.GetComponent<skills::SkillController>();
  rescuerHealth_ = hero.GetComponent<player::PlayerHealth>();
  interact->set_canInteract(true);
  // The handlers sit on another hero's component, which can outlive this spot. A Ref turns empty
  // in that case, where a bare this would dangle.
  const engine::Ref<PlayerResurectController> self(this);
  startHandler_ = interact->onStartResurectPlayer.Subscribe([self] {
    if (self) self->StartResurect();
  });
  stopHandler_ = interact->onStopResurectPlayer.Subscribe([self] {
    if (self) self->StopResurect();
  });
}

void PlayerResurectController::OnTriggerExit(engine::Collider& other) {
  if (&other.gameObject() != rescuer_.get()) return;
  StopResurect();
  Unhang(rescuerInteract_.get());
  // Comes last, since the two calls above still need the rescuer references.
  Forget();
}

// Locks or unlocks movement, turning and skills together and matches the interact animation. Each
// reference is tested because the ally may have left the game during the hold.
void PlayerResurectController::SetRescuerFree(bool free) {
  if (rescuerController_) {
    rescuerController_->set_canMove(free);
    rescuerController_->set_canRotate(free);
  }
  if (rescuerSkills_) rescuerSkills_->SetCanUseSkills(free);
  if (auto* animator = rescuer_ ? rescuer_->GetComponent<player::PlayerAnimator>() : nullptr) animator->SetInteract(!free);
}

void PlayerResurectController::StartResurect() {
  if (!rescuer_ || (rescuerHealth_ && rescuerHealth_->isDead()) || holding_) return;
  SetRescuerFree(false);
  // No duration means an immediate finish; it also keeps Holding() from dividing by zero.
  if (interactDuration_ <= 0.0f) {
    EndHold();
    return;
  }
  fill_ = 0.0f;
  const engine::Vector3 at = transform().position();
  // Aims at the spot but at the ally's own height, so the ally turns without tilting: a spot at
  // (3, 0, 5) and an ally at height 1.2 give (3, 1.2, 5).
  rescuer_->transform().LookAt(engine::Vector3(at.x, rescuer_->transform().position().y, at.z));
  holding_ = StartCoroutine(Holding());
}

engine::Routine PlayerResurectController::Holding() {
  const double start = NetworkTime();
  const double end = start + interactDuration_;
  while (NetworkTime() < end) {
    // Taken from the clock and not from counted steps, so slow frames do not lengthen the hold.
    // With a start of 100 and a duration of 2, time 100.5 gives 0.25.
    fill_ = static_cast<float>((NetworkTime() - start) / interactDuration_);
    co_await engine::WaitForSeconds{kBarStep};
  }
  // Cleared first, so that nothing called from EndHold() tries to stop the coroutine it is running
  // in.
  holding_ = {};
  EndHold();
}

void PlayerResurectController::EndHold() {
  SetRescuerFree(true);
  fill_ = -1.0f;
  if (GameManager* director = engine::Singleton<GameManager>::Get(); director && director->GetView()) {
    const auto* hero = playerHealth_->GetComponent<realtime::NetworkView>();
    director->GetView()->RPC<&GameManager::FinishResurectRPC>(realtime::RpcTarget::MasterClient, hero ? hero->viewID() : 0);
  }
  Unhang(rescuerInteract_.get());
  Forget();
}

// Also runs when no hold is in progress, as when the ally just walks out; it then only unlocks the
// ally and hides the bar.
void PlayerResurectController::StopResurect() {
  if (!rescuer_ || (rescuerHealth_ && rescuerHealth_->isDead())) return;
  SetRescuerFree(true);
  fill_ = -1.0f;
  if (holding_) StopCoroutine(holding_);
  holding_ = {};
}

void PlayerResurectController::FinishInteract() {
  if (!isActive_ || !playerHealth_) return;
  // Cleared before the revival, so when two allies finish together the second request stops at the
  // check above.
  isActive_ = false;
  playerHealth_->ResurectPlayer();
}

void PlayerResurectController::DisableInteractObject() {
  isActive_ = false;
  if (rescuer_) SetRescuerFree(true);
  fill_ = -1.0f;
  player::PlayerInteractController* controller = rescuerInteract_.get();
  if (!controller) {
    // After a finished hold the rescuer is already forgotten, so the local hero's control is used
    // to withdraw the interaction.
    engine::GameObject* local = GameManager::Get().GetCurrentPlayer();
    controller = local ? local->GetComponent<player::PlayerInteractController>() : nullptr;
  }
  if (holding_) StopCoroutine(holding_);
  holding_ = {};
  Unhang(controller);
  Forget();
  if (zone_) zone_->set_enabled(false);
}

// Another fallen ally's spot may still be bound to the same controller.
void PlayerResurectController::Unhang(player::PlayerInteractController* controller) {
  // Callers pass a Ref's pointer unchecked, so null is normal here.
  if (!controller) return;
  controller->onStartResurectPlayer.Unsubscribe(startHandler_);
  controller->onStopResurectPlayer.Unsubscribe(stopHandler_);
  if (controller->onStartResurectPlayer.empty() && controller->onStopResurectPlayer.empty()) {
    controller->set_canInteract(false);
  }
}

// Only drops the references; unlocking and unsubscribing must come before. An empty rescuer_ lets
// OnTriggerEnter() bind the next ally.
void PlayerResurectController::Forget() {
  rescuer_.reset();
  rescuerInteract_.reset();
  rescuerController_.reset();
  rescuerSkills_.reset();
  rescuerHealth_.reset();
}

const engine::Transform& PlayerResurectController::anchor() const { return transform(); }

engine::WorldLabel::Content PlayerResurectController::content() const {
  Content shown;
  shown.fill = fill_;
  shown.barColor = engine::Color{0.3f, 0.95f, 0.35f};
  // The label is hidden while the hero lives. With the hero down and nobody holding, it is visible
  // but fill_ is -1, so there is no bar.
  shown.alpha = isActive_ ? 1.0f : 0.0f;
  return shown;
}

}  // namespace run
