#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/mobs/MobSkillValues.h"

namespace engine {
class MethodTable;
}
namespace mobs {
class MobController;
}

namespace mobskills {

// A cross of void zones growing from the caster to the walls: the master turns the cross by a
// random angle and finds where its four arms meet a wall; every client then lays the same zones
// (prefab, radius, damage every damageTickTime, lasting duration), 2 × radius apart, one more
// along each arm every 0.1 s, measured from where the caster stands at each step.
class MobCastVoidWall final : public engine::Component {
 public:
  static constexpr float kStepSeconds = 0.1f;

  static void BindMethods(engine::MethodTable& t);

  void SetValues(const mobs::MobSkillValues& values) { values_ = values; }

  void Awake() override;
  // Master only: the tree's cast task calls it.
  void CastWall();
  // Receiver; the wall points are packed. Held back in the pause delay.
  void SpawnVoidWall(const std::vector<std::int32_t>& xPositions, const std::vector<std::int32_t>& zPositions);
  // Zones along an arm whose wall is that far: one per 2 × radius, the caster's own spot counted.
  static int ZonesTo(float distance, float radius);

 private:
  engine::Routine Spawning(std::vector<int> counts, std::vector<engine::Vector3> points);
  void LayZone(engine::Vector3 at, int damage);

  mobs::MobSkillValues values_;
  engine::Ref<mobs::MobController> mobController_;
};

}  // namespace mobskills
