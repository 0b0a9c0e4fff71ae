/*
 * Declares the component that times a shadow's smoke against its model and reacts to its death.
 */
#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"

namespace engine {
class GameObject;
}
namespace player {
class Health;
}

namespace effects {

class PetHealth;
class PetModelController;

// The smoke a shadow rises from and vanishes into, on every client.
class ShadowMobsEffects final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr float kShowDelay = 0.1f;
  // Counted in Appear from the moment the model shows, and in Vanish from the death.
  static constexpr float kSmokeSeconds = 2.0f;

  // May be left unset: the timing and the model changes then run without smoke.
  void set_smokeFx(engine::GameObject* fx) { smokeFx_ = fx; }

  void Awake() override;
  void OnDestroy() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;

 private:
  engine::Routine Appear();
  engine::Routine Vanish();
  void OnShadowDie(player::Health* health, engine::Vector3 force);
  void SetSmoke(bool on);

  engine::Ref<engine::GameObject> smokeFx_;
  engine::Ref<PetModelController> modelController_;
  engine::Ref<PetHealth> health_;
  // Shared by Appear and Vanish so that only one of them runs; empty when neither does.
  engine::Coroutine smoke_;
  // Zero means there is no subscription to undo.
  std::uint64_t dieHandler_ = 0;
};

}  // namespace effects
