#pragma once
#include <cstdint>
#include <string>

#include "engine/FieldTable.h"
#include "engine/Math.h"
#include "src/core/data/GameEffect.h"

namespace effects {

// Spawns between minCountSpawn and maxCountSpawn pooled pick-ups at the source (the local hero
// without one), each facing walkable ground; they cannot be picked up in their first second.
class SpawnEffect final : public GameEffect {
 public:
  static constexpr float kProbeDistance = 5.38f;
  static constexpr int kFacingTries = 100;
  static constexpr float kPickUpDelay = 1;  // seconds

  std::string spawnObject;
  std::int32_t minCountSpawn = 1;
  std::int32_t maxCountSpawn = 1;

  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;
  // The count for a draw in [minCountSpawn, maxCountSpawn]: the nearest whole number, halves to
  // the even one.
  static std::int32_t CountForDraw(float draw);
  // A yaw at whose kProbeDistance ahead the walkable ground lies; the last try when none does.
  static engine::Quaternion GetRandomRotation(engine::Vector3 dropPoint);

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("spawnObject", &SpawnEffect::spawnObject),
        engine::Opt("minCountSpawn", &SpawnEffect::minCountSpawn),
        engine::Opt("maxCountSpawn", &SpawnEffect::maxCountSpawn),
    };
  }
};

}  // namespace effects
