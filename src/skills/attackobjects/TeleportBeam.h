#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"

namespace engine {
class Collider;
class GameObject;
}

namespace skills {

// The beacon a hero's blink places: once active, the hero who placed it picks it up by walking into
// it. Only the hero's own client gets the pick-up callback, so only it reacts.
class TeleportBeam final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr float kActivateDelay = 0.5f;  // seconds

  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnTriggerEnter(engine::Collider& other) override;

  // On every client.
  void SetOwner(engine::GameObject* owner) { owner_ = owner; }
  // On the hero's own client: the callback, and the beacon turns active kActivateDelay later.
  void ArmForOwner(std::function<void()> onPickUp);
  void Activate() { isActive_ = true; }
  // Takes the beacon down through the network on the client that owns it; elsewhere nothing.
  void DestroyBeam();

  bool isActive() const { return isActive_; }
  engine::GameObject* owner() const { return owner_.get(); }

 private:
  engine::Routine ActivateLater();

  engine::Ref<engine::GameObject> owner_;
  std::function<void()> onPickUp_;
  bool isActive_ = false;
};

}  // namespace skills
