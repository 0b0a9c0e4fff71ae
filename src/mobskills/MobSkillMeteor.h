#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "src/mobskills/MobProjectileSkill.h"

namespace engine {
class MethodTable;
}

namespace mobskills {

// A meteor on each of the ground points its task gives: every client marks each point and drops
// a meteor onto it meteorDropTime later. Only a boss sends points.
class MobSkillMeteor final : public MobProjectileSkill {
 public:
  static constexpr float kGroundHeight = 0.25f;

  static void BindMethods(engine::MethodTable& t);

  // Master only: the tree's cast task calls it.
  void CastMeteor(const std::vector<engine::Vector3>& points);
  // Receiver; the points are packed, entry k of both lists is point k.
  void CastMobSkillMeteor(std::int32_t damage, const std::vector<std::int32_t>& xCoords,
                          const std::vector<std::int32_t>& zCoords);
};

}  // namespace mobskills
