#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "src/mobs/MobSkillValues.h"

namespace mobskills {

// A boss calls a small pack of one mob kind (prefab, count of them) to a point through its arena:
// one on the point, the others on a ring of radius 2 round it in 45-degree steps from +x.
class MobSkillSpawnMobPack final : public engine::Component {
 public:
  static constexpr float kRingRadius = 2.0f;
  static constexpr float kRingStep = 45.0f;

  void SetValues(const mobs::MobSkillValues& values) { values_ = values; }
  const mobs::MobSkillValues& values() const { return values_; }

  // Master only; elsewhere nothing.
  void Spawn(engine::Vector3 point);

  // Where the k-th mob of a pack at point stands.
  static engine::Vector3 PlaceOf(engine::Vector3 point, int k);

 private:
  mobs::MobSkillValues values_;
};

}  // namespace mobskills
