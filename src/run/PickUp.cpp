/*
 * Runs a pick-up from enabling to collection. Enabling switches the trigger sphere off and starts
 * a coroutine that switches it on again once the waits are over, so the collider's enabled state
 * is itself the open flag. A contact with the local hero then plays the sound, applies the named
 * effects, emits the signal, closes the sphere and gives the object up to the pools.
 */
#include "src/run/PickUp.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/SphereCollider.h"
#include "src/backend/services/PickUpEvent.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/GameEffects.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/pools/PoolsManager.h"
#include "src/run/GameManager.h"
#include "src/run/PlayersCombatState.h"
#include "src/settings/audio/ObjectPickUpSounder.h"

namespace run {

namespace {
// The engine's "Ignore Raycast" layer: out of every query that keeps the default mask, while
// trigger contacts still happen.
constexpr int kPickUpLayer = 2;
}  // namespace

PickUp& PickUp::AddTo(engine::GameObject& go, std::vector<std::string> effects) {
  go.set_layer(kPickUpLayer);
  // Awake() looks the sphere up on the same object, so it is added before the PickUp.
  go.AddComponent<engine::SphereCollider>().set_isTrigger(true);
  auto& pickUp = go.AddComponent<PickUp>();
  pickUp.SetEffects(std::move(effects));
  return pickUp;
}

// Stores an end time, not a countdown: HoldFor(2) at time 10 gives 12. WaitToOpen() alone reads
// it, so a call made once the sphere is open does not close it.
void PickUp::HoldFor(float seconds) { heldUntil_ = engine::Time::time() + seconds; }

bool PickUp::isOpen() const {
  const engine::SphereCollider* collider = sphereCollider_.get();
  return collider && collider->enabled();
}

void PickUp::Awake() {
  sphereCollider_ = GetComponent<engine::SphereCollider>();
  // Without a sphere the Ref stays empty, and isOpen() is false for good.
  if (!sphereCollider_) engine::Log::Error("pick-up " + gameObject().name() + " has no sphere collider; nothing can take it");
}

void PickUp::Start() {
  if (engine::SphereCollider* collider = sphereCollider_.get()) collider->set_radius(colliderSize_);
}

void PickUp::OnEnable() {
  if (engine::SphereCollider* collider = sphereCollider_.get()) collider->set_enabled(false);
  StartCoroutine(WaitToOpen());
}

engine::Routine PickUp::WaitToOpen() {
  while (waitEndBattle_ && PlayersCombatState::IsLocalPlayerInCombat()) co_await engine::NextFrame{};
  // Waits one frame even when there is no combat to sit out, so a HoldFor() made just after
  // enabling is still seen by the loop below.
  co_await engine::NextFrame{};
  while (engine::Time::time() < heldUntil_) co_await engine::NextFrame{};
  if (engine::SphereCollider* collider = sphereCollider_.get()) collider->set_enabled(true);
}

void PickUp::OnTriggerEnter(engine::Collider& other) {
  if (!isOpen()) return;
  engine::GameObject* hero = GameManager::Get().GetCurrentPlayer();
  engine::GameObject& entered = other.gameObject();
  // Contacts of other players' heroes end here, because only the local hero is compared.
  if (!hero || &entered != hero || entered.layer() != engine::PhysicsLayers::Player) return;
  if (auto* sounder = GetComponent<settings::ObjectPickUpSounder>()) sounder->PlaySound(*hero);
  for (const std::string& name : pickupEffects_) {
    if (const effects::GameEffect* effect = effects::GameEffects::Get().Find(name)) {
      effect->Apply(*hero, &gameObject(), nullptr, {});
      // The holder lives on the stack for this one publication, so a handler must not keep the
      // pointer.
      backend::PickUpEventArgs picked(hero, effect);
      core::GlobalEventManager::Get().GetEvent<backend::PickUpEvent>().Publish(&picked);
    } else {
      // An unknown name is logged and skipped; the remaining effects still apply and the pick-up
      // is still used up.
      engine::Log::Error("pick-up " + gameObject().name() + ": no game effect \"" + name + "\"");
    }
  }
  pickUpAction_.Emit();
  // Closed at once: a second contact in the same step takes nothing more.
  if (engine::SphereCollider* collider = sphereCollider_.get()) collider->set_enabled(false);
  core::PoolsManager::DespawnOrDestroy(gameObject());
}

}  // namespace run
