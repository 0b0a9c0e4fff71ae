#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"

namespace engine {
class MethodTable;
}
namespace player {
class Health;
}

namespace effects {

class PetHealth;

// A timed pet: its owning client kills it once when the time is up, unless it died before.
class PetLifeTime final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static void BindMethods(engine::MethodTable& t);

  float lifeTime() const { return lifeTime_; }
  // Creators may change it until the time is up.
  void SetLifeTime(float seconds) { lifeTime_ = seconds; }

  void Awake() override;
  void OnDestroy() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnDespawned();

 private:
  engine::Routine Run();
  void OnPetDie(player::Health* health, engine::Vector3 force);
  void Unsubscribe();

  engine::Ref<PetHealth> health_;
  engine::Coroutine timer_;
  std::uint64_t dieHandler_ = 0;
  float lifeTime_ = 20.0f;
};

}  // namespace effects
