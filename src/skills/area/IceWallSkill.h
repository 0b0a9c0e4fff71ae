#pragma once
#include <cstdint>

#include "engine/Math.h"
#include "src/skills/core/HeroSkill.h"

namespace engine {
class MethodTable;
}
namespace realtime {
class NetworkView;
}

namespace skills {

class IceWallSkillDescription;

// Raises a wall of ice in front of the hero, short of the first wall in the way; costs no mana.
class IceWallSkill final : public HeroSkill {
 public:
  // The ray starts this high, so that low obstacles do not stop the wall.
  static constexpr float kRayRaise = 0.2f;

  static void BindMethods(engine::MethodTable& t);
  // How far ahead of the hero the wall stands: the first wall or floor obstacle along the facing,
  // or the full distance.
  static float WallDistance(engine::Vector3 heroPosition, engine::Vector3 facing, float distance);

  void Cast() override;
  void SetDescription(const SkillDescription* description) override;

  void SetWallRPC(std::int32_t wallViewId, std::int32_t heroViewId);

 private:
  const IceWallSkillDescription* myDescription_ = nullptr;
};

}  // namespace skills
