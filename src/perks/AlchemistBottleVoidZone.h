#pragma once
#include <cstdint>
#include <unordered_map>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class MethodTable;
}
namespace player {
class MobHealth;
}
namespace realtime {
class NetworkView;
}

namespace perks {

// The Alchemist's poison zone: hits every mob inside it on first contact and then once per tick
// for its duration, and goes back to its pool 3 s after its damage ends.
class AlchemistBottleVoidZone final : public engine::Component {
 public:
  // Seconds between two passes over the mobs inside.
  static constexpr float kPassInterval = 0.1f;
  // The particles fade this long before the zone goes.
  static constexpr float kFadeTime = 3.0f;

  static void BindMethods(engine::MethodTable& t);

  // Before Run: damage per tick, seconds between two hits on one mob, life in seconds, thrower.
  void Set(int damage, float tickTime, float duration, realtime::NetworkView* owner);
  void Run();
  void set_radius(float radius) { radius_ = radius; }
  void OnDespawned();

 private:
  engine::Routine DamageRoutine();
  engine::Routine EndRoutine();

  engine::Ref<realtime::NetworkView> owner_;
  std::unordered_map<const player::MobHealth*, float> mobsDamageTime_;
  int damage_ = 0;
  float tickTime_ = 1.0f;
  float duration_ = 0.0f;
  float radius_ = 9.0f;
};

}  // namespace perks
