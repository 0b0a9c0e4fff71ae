/*
 * Lets a party finish a point by holding it together. A local hero entering the volume gets a use
 * callback, which starts or stops its hold. Each start and stop is sent to all clients, so each
 * keeps its own set of holding players in holders_ and shows it as a counter. When a holder's
 * client sees the whole room holding, it sends ResetInteractRPC; each client frees its hero and
 * closes the point, and the master also runs the trigger. Init must run before the first hold, as
 * it fetches the view that sends the RPCs.
 */
#include "src/run/LevelEndPointInteract.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Transform.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshShape.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/dungeon/Trigger.h"
#include "src/player/PlayerInteractController.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/hero/PlayerController.h"
#include "src/skills/core/SkillController.h"

namespace run {

namespace {
int RoomPlayers() { return realtime::RealtimeClient::Get().playerCount(); }

// Locks or frees the hero as a whole, skipping parts that are missing. The animator flag is the
// inverse: a hero that is not free is shown interacting.
void SetHeroFree(engine::GameObject* hero, player::PlayerController* controller, skills::SkillController* skills,
                 bool free) {
  if (controller) {
    controller->set_canMove(free);
    controller->set_canRotate(free);
  }
  if (skills) skills->SetCanUseSkills(free);
  if (auto* animator = hero ? hero->GetComponent<player::PlayerAnimator>() : nullptr) animator->SetInteract(!free);
}
}  // namespace

void LevelEndPointInteract::BindMethods(engine::MethodTable& t) {
  // Every player holds the point with its own hero: a call counts for its sender only.
  t.Rpc("ApplyTeleportRPC", &LevelEndPointInteract::ApplyTeleportRPC, engine::Sender::Anyone());
  t.Rpc("ResetInteractRPC", &LevelEndPointInteract::ResetInteractRPC, engine::Sender::Anyone());
  t.Method("Activate", &LevelEndPointInteract::Activate);
}

engine::Collider& LevelEndPointInteract::AddPortalBody(engine::GameObject& go, engine::Color color) {
  go.set_layer(engine::PhysicsLayers::Triggers);
  auto& volume = go.AddComponent<engine::SphereCollider>();
  volume.set_radius(kUseRadius);
  volume.set_isTrigger(true);
  // The disc is twice the radius across, so what the player sees matches the reach of the trigger.
  go.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Cylinder,
                                           engine::Vector3(kUseRadius * 2.0f, 0.1f, kUseRadius * 2.0f), color);
  return volume;
}

void LevelEndPointInteract::SetTrigger(dungeon::Trigger* trigger, std::int32_t triggerData) {
  trigger_ = trigger;
  triggerData_ = triggerData;
}

// Starts the point with an empty count. Clearing holders_ matters because the counter is computed
// from that set.
void LevelEndPointInteract::Init() {
  isActive_ = true;
  counterShown_ = true;
  interactCount_ = 0;
  holders_.clear();
  ownView_ = GetComponent<realtime::NetworkView>();
  UpdateCounterUI();
}

void LevelEndPointInteract::UpdateCounterUI() {
  // Outside a room there is no player count to show, so the text keeps its last value.
  if (!realtime::RealtimeClient::Get().inRoom()) return;
  Recount();
  counterText_ = std::to_string(interactCount_) + "/" + std::to_string(RoomPlayers());
}

void LevelEndPointInteract::Activate(std::int32_t) {
  isActive_ = true;
  counterShown_ = true;
}

void LevelEndPointInteract::Deactivate() {
  // Stops the hold first, which withdraws it on the other clients and frees the hero before the
  // point goes inactive.
  if (isInteracting_) PlayerInteractStop();
  isActive_ = false;
  counterShown_ = false;
}

void LevelEndPointInteract::FinishInteract() {
  // Without a trigger set, finishing runs nothing here.
  if (trigger_) trigger_->Run(triggerData_);
}

// Takes the callback and the interact permission off the hero when the point goes away under it.
void LevelEndPointInteract::OnDestroy() { ReleaseHero(); }

// Admits only this client's own hero, on the player layer and while the point is active. Other
// players' heroes are handled on their own clients and show up here through RPCs.
bool LevelEndPointInteract::Admits(const engine::GameObject& hero) const {
  if (!hero.CompareTag("Player") || hero.layer() != kPlayerLayer || !isActive_) return false;
  // A room-owned hero (a bot) is the master's to steer, but no player's own.
  const auto* view = hero.GetComponent<realtime::NetworkView>();
  return view && !view->isSceneView() && view->isMine();
}

void LevelEndPointInteract::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& hero = other.gameObject();
  // One hero is tracked at a time; a second one entering is ignored until the first is forgotten.
  if (!Admits(hero) || hero_) return;
  auto* interact = hero.GetComponent<player::PlayerInteractController>();
  if (!interact) return;
  hero_ = &hero;
  currInteractController_ = interact;
  currPlayerController_ = hero.GetComponent<player::PlayerController>();
  currSkillController_ = hero.GetComponent<skills::SkillController>();
  interact->set_canInteract(true);
  // The callback holds a Ref and tests it, since the hero may keep the callback longer than the
  // point exists.
  interact->set_portalUse([self = engine::Ref<LevelEndPointInteract>(this)] {
    if (self) self->PlayerInteractStart();
  });
}

void LevelEndPointInteract::OnTriggerExit(engine::Collider& other) {
  // Only the tracked hero's exit counts.
  if (!Admits(other.gameObject()) || &other.gameObject() != hero_.get()) return;
  ReleaseHero();
  Forget();
}

// Needs the stored interact controller, so it must come before Forget.
void LevelEndPointInteract::ReleaseHero() {
  if (!currInteractController_) return;
  currInteractController_->set_portalUse(nullptr);
  currInteractController_->set_canInteract(false);
}

void LevelEndPointInteract::Forget() {
  hero_.reset();
  currInteractController_.reset();
  currPlayerController_.reset();
  currSkillController_.reset();
}

// The same use action toggles: a second use during a hold cancels it.
void LevelEndPointInteract::PlayerInteractStart() {
  if (isInteracting_) {
    PlayerInteractStop();
    return;
  }
  if (!ownView_) return;
  isInteracting_ = true;
  SetHeroFree(hero_.get(), currPlayerController_.get(), currSkillController_.get(), false);
  if (hero_) {
    const engine::Vector3 at = transform().position();
    // Aims at the point but at the hero's own height, so the hero turns without tilting up or
    // down.
    hero_->transform().LookAt(engine::Vector3(at.x, hero_->transform().position().y, at.z));
  }
  // Goes to all clients including this one, so the local holders_ is updated by the same handler
  // as everywhere else.
  ownView_->RPC<&LevelEndPointInteract::ApplyTeleportRPC>(realtime::RpcTarget::All, 1);
  interacting_ = StartCoroutine(Interacting());
}

void LevelEndPointInteract::PlayerInteractStop() {
  if (ownView_) ownView_->RPC<&LevelEndPointInteract::ApplyTeleportRPC>(realtime::RpcTarget::All, -1);
  isInteracting_ = false;
  SetHeroFree(hero_.get(), currPlayerController_.get(), currSkillController_.get(), true);
  // Stops the waiting coroutine, so a cancelled hold can't finish the point later.
  if (interacting_) StopCoroutine(interacting_);
  interacting_ = {};
}

void LevelEndPointInteract::ApplyTeleportRPC(std::int32_t change) {
  // The player is taken from the message, not from a parameter, so a client can only change its
  // own hold.
  const std::int32_t sender = realtime::RealtimeClient::Get().messageInfo().senderActor;
  if (change == 1) {
    // The set makes repeated starts count once, and a stop without a start changes nothing.
    holders_.insert(sender);
  } else if (change == -1) {
    holders_.erase(sender);
  } else {
    engine::Log::Error("ApplyTeleportRPC: change " + std::to_string(change) + " from player " + std::to_string(sender) +
                       "; ignored");
    return;
  }
  UpdateCounterUI();
}

// Drops holders who have left or gone inactive before counting. With holders 1, 2 and 3 in a room
// of three, player 3 leaving gives 2 of 2, which completes the point.
int LevelEndPointInteract::Recount() {
  const realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  std::erase_if(holders_, [&](std::int32_t actor) {
    const realtime::RoomPlayer* player = client.FindPlayer(actor);
    return !player || player->isInactive;
  });
  interactCount_ = static_cast<int>(holders_.size());
  return interactCount_;
}

engine::Routine LevelEndPointInteract::Interacting() {
  // The room may shrink while the others hold: the smaller count finishes the point too.
  while (Recount() < RoomPlayers()) co_await engine::NextFrame{};
  // Cleared before the RPC, which also runs on this client, where ResetInteractRPC would otherwise
  // stop the very coroutine that is sending it.
  interacting_ = {};
  if (ownView_) ownView_->RPC<&LevelEndPointInteract::ResetInteractRPC>(realtime::RpcTarget::All);
}

void LevelEndPointInteract::ResetInteractRPC() {
  // Several holders may send it.
  if (!isActive_) return;
  // Each client checks the claim against its own set, so a single player's message can't finish
  // the point alone.
  if (Recount() < RoomPlayers()) {
    engine::Log::Error("ResetInteractRPC from player " +
                       std::to_string(realtime::RealtimeClient::Get().messageInfo().senderActor) +
                       " while not every player holds the point; ignored");
    return;
  }
  if (interacting_) StopCoroutine(interacting_);
  interacting_ = {};
  if (hero_) SetHeroFree(hero_.get(), currPlayerController_.get(), currSkillController_.get(), true);
  isInteracting_ = false;
  // The trigger and OnFinish run on the master alone, so they happen once per room and not once
  // per client.
  if (realtime::RealtimeClient::Get().isMasterClient()) {
    FinishInteract();
    OnFinish();
  }
  // Takes the callback off the hero while the references still exist; Forget then clears them.
  ReleaseHero();
  counterShown_ = false;
  isActive_ = false;
  Forget();
}

const engine::Transform& LevelEndPointInteract::anchor() const { return transform(); }

engine::WorldLabel::Content LevelEndPointInteract::content() const {
  Content shown;
  shown.name = counterText_;
  // Hides the label through its alpha, while the text itself stays as it was.
  shown.alpha = counterShown_ ? 1.0f : 0.0f;
  return shown;
}

}  // namespace run
