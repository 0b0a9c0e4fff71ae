/*
 * Guards a pick-up with a delay and an owner check. ArmForOwner stores the callback and starts the
 * timer; OnTriggerEnter then runs the callback for the owner and ends in DestroyBeam.
 */
#include "src/skills/attackobjects/TeleportBeam.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"

namespace skills {

void TeleportBeam::OnPhotonInstantiate(const realtime::MessageInfo&) { isActive_ = false; }

void TeleportBeam::ArmForOwner(std::function<void()> onPickUp) {
  onPickUp_ = std::move(onPickUp);
  StartCoroutine(ActivateLater());
}

engine::Routine TeleportBeam::ActivateLater() {
  co_await engine::WaitForSeconds{kActivateDelay};
  Activate();
}

void TeleportBeam::OnTriggerEnter(engine::Collider& other) {
  const engine::GameObject& entered = other.gameObject();
  // An entry before activation is dropped, not remembered for later.
  if (!isActive_ || !owner_ || &entered != owner_.get()) return;
  if (entered.layer() != engine::PhysicsLayers::Player || entered.tag() != "Player") return;
  if (!onPickUp_) return;
  // The callback may take the beacon down itself; keep it alive for this call.
  const std::function<void()> pickUp = onPickUp_;
  pickUp();
  DestroyBeam();
}

void TeleportBeam::DestroyBeam() {
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view || !view->isMine()) return;
  // Cleared before the network destroy, so another trigger entry stops at the empty-callback check
  // instead of running the pick-up twice.
  onPickUp_ = nullptr;
  realtime::RealtimeClient::Get().Destroy(*view);
}

}  // namespace skills
