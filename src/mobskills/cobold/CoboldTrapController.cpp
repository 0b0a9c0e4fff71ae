/*
 * Opens a thrown trap where it lands and closes it on a hero who touches it. The landing event
 * makes the master send ActivateTrapRPC, which enables the sphere collider; that collider leads to
 * OnTriggerEnter, where the touched hero's own client sends DetonateTrapRPC to all. Every client
 * then shuts the trap, while the buff is added only on the master and on the hero's client. The
 * master removes the object once the buff's duration has passed, or when the fight ends.
 */
#include "src/mobskills/cobold/CoboldTrapController.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioManager.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/SphereCollider.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/effects/buffs/BuffBase.h"
#include "src/skills/attackobjects/ThrowingObjectController.h"

namespace mobskills {

namespace {
constexpr const char* kTrapSound = "coboldTrap";
}

void CoboldTrapController::BindMethods(engine::MethodTable& t) {
  t.Rpc("ActivateTrapRPC", &CoboldTrapController::ActivateTrapRPC, engine::Sender::Master());
  // The hero's own client reports it; the handler checks the sender against the hero's owner.
  t.Rpc("DetonateTrapRPC", &CoboldTrapController::DetonateTrapRPC, engine::Sender::Anyone());
}

void CoboldTrapController::Setup(const effects::BuffBase* buff, engine::Animator* animator) {
  buff_ = buff;
  animator_ = animator;
}

void CoboldTrapController::Awake() { sphereCollider_ = GetComponent<engine::SphereCollider>(); }

void CoboldTrapController::Start() {
  thrower_ = GetComponent<skills::ThrowingObjectController>();
  // Landing and fight end are followed on the master alone, since both lead to calls that only it
  // makes.
  if (!realtime::RealtimeClient::Get().isMasterClient()) return;
  if (skills::ThrowingObjectController* thrower = thrower_.get()) {
    landedListener_ = thrower->onLanded().Subscribe([this] { OnLanded(); });
  }
  subs_.Add<dungeon::FightEndEvent>(this, &CoboldTrapController::OnFightEnd);
}

void CoboldTrapController::OnDestroy() {
  if (skills::ThrowingObjectController* thrower = thrower_.get()) thrower->onLanded().Unsubscribe(landedListener_);
}

void CoboldTrapController::OnPhotonInstantiate(const realtime::MessageInfo&) {
  // A fresh trap is shut and not yet due for removal, so touches before the landing do nothing.
  removing_ = false;
  if (engine::SphereCollider* sphere = sphereCollider_.get()) sphere->set_enabled(false);
}

bool CoboldTrapController::open() const {
  const engine::SphereCollider* sphere = sphereCollider_.get();
  // The collider doubles as the open flag: landing sets it and a detonation clears it.
  return sphere && sphere->enabled();
}

void CoboldTrapController::OnLanded() {
  auto* view = GetComponent<realtime::NetworkView>();
  const skills::ThrowingObjectController* thrower = thrower_.get();
  const auto* ownerView = thrower && thrower->owner() ? thrower->owner()->GetComponent<realtime::NetworkView>() : nullptr;
  if (!view || !realtime::RealtimeClient::Get().isMasterClient()) return;
  // An id of -1 stands for a missing owner, or one without a view.
  view->RPC<&CoboldTrapController::ActivateTrapRPC>(realtime::RpcTarget::All, ownerView ? ownerView->viewID() : -1);
}

void CoboldTrapController::ActivateTrapRPC(std::int32_t ownerViewId) {
  if (engine::Animator* animator = animator_.get()) animator->SetTrigger("OnOpen");
  realtime::NetworkView* view = realtime::RealtimeClient::Get().FindView(ownerViewId);
  // The owner may be gone when the call arrives; the trap then opens without one.
  owner_ = view ? &view->gameObject() : nullptr;
  if (engine::SphereCollider* sphere = sphereCollider_.get()) sphere->set_enabled(true);
  engine::Vector3 at = transform().position();
  // Each client sets the same fixed height, whatever height the throw ended at.
  at.y = kOpenHeight;
  transform().set_position(at);
}

void CoboldTrapController::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().layer() != engine::PhysicsLayers::Player) return;
  // The view is looked up through the parents, as the collider touched may sit on a child of the
  // hero.
  const auto* hero = other.gameObject().GetComponentInParent<realtime::NetworkView>();
  auto* view = GetComponent<realtime::NetworkView>();
  // The same touch can be seen on every client. Only the one that controls the hero reports it, so
  // one touch sends one call, not one per client.
  if (!hero || !hero->isMine() || !view) return;
  view->RPC<&CoboldTrapController::DetonateTrapRPC>(realtime::RpcTarget::All, hero->viewID());
}

void CoboldTrapController::DetonateTrapRPC(std::int32_t targetViewId) {
  realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  realtime::NetworkView* hero = client.FindView(targetViewId);
  if (!hero) {
    engine::Log::Warning("CoboldTrapController: no hero of view " + std::to_string(targetViewId) + "; ignored");
    return;
  }
  // Anyone may send this call, but only for a hero of their own: if actor 3 names a hero
  // controlled by actor 2, the trap stays open.
  if (client.messageInfo().senderActor != hero->controllerActorNr()) {
    engine::Log::Warning("CoboldTrapController: view " + std::to_string(targetViewId) + " is not the sender's hero; ignored");
    return;
  }
  if (engine::Animator* animator = animator_.get()) animator->SetTrigger("OnClose");
  // Shut on every client, before the return below, so that no further hero sets it off.
  if (engine::SphereCollider* sphere = sphereCollider_.get()) sphere->set_enabled(false);
  // The remaining clients only see the trap close; buff and sound are left to these two.
  if (!client.isMasterClient() && !hero->isMine()) return;
  if (buff_) effects::BuffBase::AddBuff(*buff_, hero->gameObject(), owner_.get(), owner_.get());
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play(kTrapSound, &hero->transform(), 1, kSoundDelay);
  // Two heroes can touch the trap before the first call closes it everywhere. The flag lets only
  // the first detonation start the removal timer.
  if (client.isMasterClient() && !removing_) {
    removing_ = true;
    // The closed trap stays for as long as the buff lasts; with no buff the delay is 0.
    StartCoroutine(DestroyLater(buff_ ? buff_->duration : 0.0f));
  }
}

void CoboldTrapController::OnFightEnd(dungeon::FightStatusEventArgs* const&) { DestroyByMaster(); }

void CoboldTrapController::DestroyByMaster() {
  auto* view = GetComponent<realtime::NetworkView>();
  // Tested again here because the master may have changed during DestroyLater's wait.
  if (!view || !realtime::RealtimeClient::Get().isMasterClient()) return;
  // Also set for a fight's end, so a detonation arriving after it starts no timer.
  removing_ = true;
  realtime::RealtimeClient::Get().Destroy(*view);
}

engine::Routine CoboldTrapController::DestroyLater(float delay) {
  co_await engine::WaitForSeconds{delay};
  DestroyByMaster();
}

}  // namespace mobskills
