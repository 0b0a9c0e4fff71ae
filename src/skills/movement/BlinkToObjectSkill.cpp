/*
 * The first Cast puts a beacon down and the next one, while the beacon stands, takes the hero to
 * it. Teleport runs on the owner's client and sets the pace: it has all clients sink the hero's
 * model, moves the hero while it is down, then has them raise it again. curTeleportObj_ decides
 * which of the two a Cast does, teleport_ allows one journey at a time, and isTeleporting_ marks
 * the travelling state on each client. The beacon goes when it is picked up, when the hero lands
 * on it, or when a fight starts in another room.
 */
#include "src/skills/movement/BlinkToObjectSkill.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioManager.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/CapsuleCollider.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/MovementSkillDescriptions.h"
#include "src/core/pools/PoolsManager.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/hero/PlayerColisions.h"
#include "src/player/hero/PlayerController.h"
#include "src/player/hero/PlayerRenderController.h"
#include "src/skills/attackobjects/TeleportBeam.h"
#include "src/skills/core/SkillController.h"

namespace skills {

namespace {
// Teleport turns this on; the end of Sink turns it off, or EndBlinkRPC when it stops Sink early.
constexpr const char* kBeaconCastBool = "CastSpell2";

// A pooled visual that goes back to its pool after kFxSeconds; its sound plays on it.
void SpawnBeaconFx(const std::string& fx, const std::string& sound, engine::Vector3 at, engine::Quaternion rotation) {
  if (fx.empty()) return;
  engine::GameObject* made = core::PoolsManager::Inst(fx, at, rotation);
  if (!made) return;
  // The return to the pool is arranged at once, so no caller has to keep track of the object.
  // Without a visual there is no sound either, since the sound needs the object to play on.
  core::PoolsManager::Despawn(made, BlinkToObjectSkill::kFxSeconds);
  if (!sound.empty() && engine::AudioManager::Exists()) engine::AudioManager::Get().Play(sound, &made->transform());
}

void SetBeaconCastBool(engine::GameObject& hero, bool value) {
  const auto* animator = hero.GetComponent<player::PlayerAnimator>();
  if (engine::Animator* a = animator ? animator->animator() : nullptr) a->SetBool(kBeaconCastBool, value);
}
}  // namespace

void BlinkToObjectSkill::BindMethods(engine::MethodTable& t) {
  t.Rpc("SetBeamRPC", &BlinkToObjectSkill::SetBeamRPC, engine::Sender::Owner());
  t.Rpc("OnPickUpBeamRPC", &BlinkToObjectSkill::OnPickUpBeamRPC, engine::Sender::Owner());
  // Fight starts are the master's; whoever is master at that moment sends it.
  t.Rpc("ReturnBeamRPC", &BlinkToObjectSkill::ReturnBeamRPC, engine::Sender::Master());
  t.Rpc("StartBlinkRPC", &BlinkToObjectSkill::StartBlinkRPC, engine::Sender::Owner());
  t.Rpc("EndBlinkRPC", &BlinkToObjectSkill::EndBlinkRPC, engine::Sender::Owner());
}

void BlinkToObjectSkill::OnAwake() {
  HeroSkill::OnAwake();
  // Heard on every client: mastership may move here later.
  subs_.Add<dungeon::FightStartEvent>(this, &BlinkToObjectSkill::OnFightStart);
}

void BlinkToObjectSkill::OnDestroy() {
  subs_.Clear();
  DestroyBeam();
  // Taken away on the way: the hero comes back up as it was.
  if (!isTeleporting_) return;
  // Only the model was lowered, so putting its local position back to zero is enough to bring the
  // hero up.
  if (engine::GameObject* model = Model()) model->transform().set_localPosition(engine::Vector3(0));
  SetTravelling(false);
}

void BlinkToObjectSkill::SetDescription(const SkillDescription* description) {
  myDescription_ = TakeDescription<BlinkToObjectSkillDescription>(description, "BlinkToObjectSkill");
}

// Null when there is no beacon or the object carries no TeleportBeam.
TeleportBeam* BlinkToObjectSkill::beam() const {
  engine::GameObject* beacon = curTeleportObj_.get();
  return beacon ? beacon->GetComponent<TeleportBeam>() : nullptr;
}

void BlinkToObjectSkill::Cast() {
  realtime::NetworkView* view = OwnHeroView();
  if (!myDescription_ || !view) return;
  // With a beacon standing, the cast is the journey; the attack animation and the cooldown call
  // below belong only to placing one.
  if (curTeleportObj_) {
    BlinkToObject();
    return;
  }
  engine::GameObject& hero = *playerGo();
  if (auto* animator = hero.GetComponent<player::PlayerAnimator>()) animator->AttackAnimNet(1);
  if (auto* skills = hero.GetComponent<SkillController>()) {
    skills->ResetSpellSlotCd(static_cast<std::int32_t>(myDescription_->spellSlot));
  }
  // The beacon goes on walkable ground because Teleport later puts the hero exactly where it
  // stands.
  const engine::Vector3 at = engine::NavMesh::NearestWalkablePoint(hero.transform().position());
  realtime::NetworkView* made = CreateAtPoint(myDescription_->teleportObject, at);
  if (!made) {
    engine::Log::Error("BlinkToObjectSkill: no beacon " + myDescription_->teleportObject);
    return;
  }
  // Stored here already and not only in SetBeamRPC, so the owner's next Cast finds the beacon.
  // After a failed spawn it stays empty and the next Cast tries to place one again.
  curTeleportObj_ = &made->gameObject();
  view->RPC<&BlinkToObjectSkill::SetBeamRPC>(realtime::RpcTarget::All, made->viewID(), view->viewID());
}

// Runs on every client, so that each knows the beacon: the master needs it in OnFightStart,
// whoever is master by then. An unknown beacon view is logged and leaves the stored one as it was,
// while an unknown hero view only leaves the beacon without an owner.
void BlinkToObjectSkill::SetBeamRPC(std::int32_t beamViewId, std::int32_t heroViewId) {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  realtime::NetworkView* beamView = client.FindView(beamViewId);
  TeleportBeam* beacon = beamView ? beamView->GetComponent<TeleportBeam>() : nullptr;
  if (!myDescription_ || !beacon) {
    engine::Log::Error("SetBeamRPC: no beacon for view " + std::to_string(beamViewId));
    return;
  }
  curTeleportObj_ = &beamView->gameObject();
  if (!myDescription_->spawnSound.empty() && engine::AudioManager::Exists()) {
    engine::AudioManager::Get().Play(myDescription_->spawnSound, &beamView->transform());
  }
  realtime::NetworkView* hero = client.FindView(heroViewId);
  beacon->SetOwner(hero ? &hero->gameObject() : nullptr);
  // Only the owner's client listens for the pick-up, so a single client reports it to the others.
  if (OwnHeroView()) beacon->ArmForOwner([this] { OnPickUp(); });
}

// Reached from the armed beacon and from the end of Teleport; both go through the same call, so
// every client forgets the beacon in either case.
void BlinkToObjectSkill::OnPickUp() {
  if (realtime::NetworkView* view = OwnHeroView()) view->RPC<&BlinkToObjectSkill::OnPickUpBeamRPC>(realtime::RpcTarget::All);
}

void BlinkToObjectSkill::OnPickUpBeamRPC() {
  engine::GameObject* hero = playerGo();
  // The pick-up effect is for a hero that walks to its beacon. On landing isTeleporting_ is still
  // set, and the arrival effect is shown instead.
  if (myDescription_ && hero && !isTeleporting_) {
    SpawnBeaconFx(myDescription_->pickUpFx, myDescription_->pickUpSound, hero->transform().position(), hero->transform().rotation());
  }
  curTeleportObj_.reset();
  isTeleporting_ = false;
}

void BlinkToObjectSkill::OnFightStart(dungeon::FightStatusEventArgs* const&) {
  engine::GameObject* beacon = curTeleportObj_.get();
  const auto* rooms = engine::Singleton<dungeon::RoomsController>::Get();
  // Each client hears the event, but only the master goes on, so ReturnBeamRPC is sent once.
  if (!beacon || !rooms || !realtime::RealtimeClient::Get().isMasterClient()) return;
  const engine::Vector3 at = beacon->transform().position();
  // World positions are scaled to cells first: a beacon at (8, 2, 12) is looked up at (2, 1, 3).
  const engine::grid::Cell* cell = rooms->FindCellByPosition(engine::Vector3(at.x * 0.25f, at.y * 0.5f, at.z * 0.25f));
  // A beacon in the room where the players are now may stay. One in another room, or in no known
  // cell, is called back, as is any beacon while there is no current room.
  if (cell && rooms->currRoom() && *cell == *rooms->currRoom()) return;
  if (realtime::NetworkView* view = heroView()) view->RPC<&BlinkToObjectSkill::ReturnBeamRPC>(realtime::RpcTarget::All);
}

void BlinkToObjectSkill::ReturnBeamRPC() {
  // The master sends this to all because it need not own the hero; only the owner then takes the
  // beacon down.
  if (!OwnHeroView()) return;
  DestroyBeam();
}

void BlinkToObjectSkill::DestroyBeam() {
  if (TeleportBeam* beacon = beam()) beacon->DestroyBeam();
  // Other clients keep their reference here and drop it in OnPickUpBeamRPC.
  if (OwnHeroView()) curTeleportObj_.reset();
}

void BlinkToObjectSkill::BlinkToObject() {
  // The skill lock comes only with StartBlinkRPC, after kCastDelay. Until then teleport_ is what
  // keeps another Cast from starting a second journey.
  if (!OwnHeroView() || !curTeleportObj_ || teleport_) return;
  teleport_ = StartCoroutine(Teleport());
}

// The steps are cast pose, sinking, move, rising. The waits here and the timing in Sink and Rise
// depend on each other: the move must come while the model is down, so a change to fxDelay_ calls
// for a look at kSunkDelay and kArriveDelay as well.
engine::Routine BlinkToObjectSkill::Teleport() {
  realtime::NetworkView* view = OwnHeroView();
  engine::GameObject* hero = playerGo();
  SetBeaconCastBool(*hero, true);
  co_await engine::WaitForSeconds{kCastDelay};
  view->RPC<&BlinkToObjectSkill::StartBlinkRPC>(realtime::RpcTarget::All);
  co_await engine::WaitForSeconds{kSunkDelay};
  // A beacon taken down on the way (a fight started elsewhere) leaves the hero where it sank.
  engine::GameObject* beacon = curTeleportObj_.get();
  // The beacon is looked up again after the waits, since it may have gone meanwhile. The point is
  // fixed now and sent later with EndBlinkRPC, so the effect matches the place the hero was moved
  // to.
  const engine::Vector3 end = beacon ? beacon->transform().position() : hero->transform().position();
  hero->transform().set_position(end);
  co_await engine::WaitForSeconds{kArriveDelay};
  view->RPC<&BlinkToObjectSkill::EndBlinkRPC>(realtime::RpcTarget::All, end);
  // Cleared before the beacon is dealt with; from here BlinkToObject may start a new journey.
  teleport_ = {};
  // Landing on the beacon picks it up.
  if (curTeleportObj_) {
    OnPickUp();
    DestroyBeam();
  }
}

// Sink and Rise move this object by its local position, which leaves the hero's own position to
// Teleport.
engine::GameObject* BlinkToObjectSkill::Model() const {
  engine::GameObject* hero = playerGo();
  const auto* render = hero ? hero->GetComponent<player::PlayerRenderController>() : nullptr;
  return render ? render->playerModel() : nullptr;
}

// Unlike the beacon handling, this runs on every client, through StartBlinkRPC and Rise. While
// travelling the hero collides with nothing, can't be hurt and takes no orders; the immortal flag
// is the one that runs opposite to the others.
void BlinkToObjectSkill::SetTravelling(bool travelling) {
  engine::GameObject* hero = playerGo();
  if (!hero) return;
  if (auto* collisions = hero->GetComponent<player::PlayerColisions>()) collisions->set_enabled(!travelling);
  if (auto* capsule = hero->GetComponent<engine::CapsuleCollider>()) capsule->set_enabled(!travelling);
  if (auto* health = hero->GetComponent<player::PlayerHealth>()) health->set_isImmortal(travelling);
  if (auto* controller = hero->GetComponent<player::PlayerController>()) {
    controller->set_canMove(!travelling);
    controller->set_canRotate(!travelling);
  }
  if (auto* skills = hero->GetComponent<SkillController>()) skills->SetCanUseSkills(!travelling);
}

void BlinkToObjectSkill::StartBlinkRPC() {
  engine::GameObject* hero = playerGo();
  if (!myDescription_ || !hero) return;
  isTeleporting_ = true;
  SetTravelling(true);
  SpawnBeaconFx(myDescription_->blinkFx, myDescription_->useSound, hero->transform().position(), hero->transform().rotation());
  // Two sinks at once would lower the model twice as fast, so an older one is stopped first.
  if (sink_) StopCoroutine(sink_);
  sink_ = StartCoroutine(Sink());
}

// If fxDelay_ were 0.5, the model would start down after 0.6 seconds and be fully down at about
// 1.1. The step is speed_ times the frame time, so the pace does not depend on the frame rate.
engine::Routine BlinkToObjectSkill::Sink() {
  co_await engine::WaitForSeconds{fxDelay_ + 0.1f};
  const float start = engine::Time::time();
  while (engine::Time::time() - start < fxDelay_) {
    if (engine::GameObject* model = Model()) {
      model->transform().set_localPosition(model->transform().localPosition() - engine::Vector3(0, speed_ * engine::Time::deltaTime(), 0));
    }
    co_await engine::NextFrame{};
  }
  // The steps seldom add up exactly, so the model is set to its final depth whatever the loop
  // reached.
  if (engine::GameObject* model = Model()) model->transform().set_localPosition(engine::Vector3(0, kSunkDepth, 0));
  if (engine::GameObject* hero = playerGo()) SetBeaconCastBool(*hero, false);
  // An empty handle tells EndBlinkRPC that the sinking is over and the animator bool already off.
  sink_ = {};
}

void BlinkToObjectSkill::EndBlinkRPC(engine::Vector3 endPoint) {
  engine::GameObject* hero = playerGo();
  if (!myDescription_ || !hero) return;
  // A rise cut short of its sinking still ends with the model up.
  if (sink_) {
    StopCoroutine(sink_);
    sink_ = {};
    // The stopped Sink can no longer switch this off, so it is done here.
    SetBeaconCastBool(*hero, false);
  }
  SpawnBeaconFx(myDescription_->blinkEndFx, {}, endPoint, hero->transform().rotation());
  StartCoroutine(Rise());
}

engine::Routine BlinkToObjectSkill::Rise() {
  const float start = engine::Time::time();
  while (engine::Time::time() - start < fxDelay_) {
    if (engine::GameObject* model = Model()) {
      engine::Vector3 local = model->transform().localPosition() + engine::Vector3(0, speed_ * engine::Time::deltaTime(), 0);
      // Stops the model from rising above its place: from -0.05 a step of 0.08 would give 0.03,
      // which becomes 0.
      if (local.y >= 0) local = engine::Vector3(0);
      model->transform().set_localPosition(local);
    }
    co_await engine::NextFrame{};
  }
  // When long frames use up the time before the model is up, this puts it there, and only then
  // does the hero get its collisions and controls back.
  if (engine::GameObject* model = Model()) model->transform().set_localPosition(engine::Vector3(0));
  SetTravelling(false);
  // Also when no pick-up ended it (the beacon was taken away on the way).
  isTeleporting_ = false;
}

}  // namespace skills
