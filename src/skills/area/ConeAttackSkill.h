#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "src/skills/core/HeroSkill.h"

namespace engine {
class MethodTable;
}
namespace realtime {
class NetworkView;
}

namespace skills {

class ConeAttackSkillDescription;

// Strikes every mob of the room inside a cone in front of the hero. The caster's client picks the
// targets; every client hurts its own copy of each, as projectile hits do.
class ConeAttackSkill final : public HeroSkill {
 public:
  static void BindMethods(engine::MethodTable& t);
  // Inside when the angle to the aim is at most half the opening and the mob within reach; a mob
  // on the hero's own spot counts as straight ahead.
  static bool InCone(engine::Vector3 aim, engine::Vector3 toMob, float coneAngle, float distance);

  void Cast() override;
  void SetDescription(const SkillDescription* description) override;

  void CastConeSkill(engine::Vector3 origin, std::int32_t heroViewId, std::int32_t playerId, std::int32_t damage,
                     const std::vector<std::int32_t>& targets);

 private:
  const ConeAttackSkillDescription* myDescription_ = nullptr;
};

}  // namespace skills
