#pragma once
#include <cstdint>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "src/skills/core/HeroSkill.h"

namespace engine {
class MethodTable;
}
namespace realtime {
class NetworkView;
}

namespace skills {

class BounceProjectileSkillDescription;
class CastProjectileSkillDescription;

// The ultimate shot: one network-created projectile that bounces from mob to mob, paid from the
// ultimate resource.
class BounceProjectileSkill final : public HeroSkill {
 public:
  static constexpr float kAutoTargetReach = 50.0f;

  static void BindMethods(engine::MethodTable& t);

  void Cast() override;
  void SetDescription(const SkillDescription* description) override;

  // The hero's id is not read: each client arms the shot from its own copy of the hero.
  void InitBounceProjectileRPC(std::int32_t heroViewId, std::int32_t viewId, std::int32_t damage, double time,
                               std::int32_t targetViewId);

 private:
  const BounceProjectileSkillDescription* myDescription_ = nullptr;
  const CastProjectileSkillDescription* projectileDescription_ = nullptr;
  // The automatic target of the current cast.
  engine::Ref<engine::GameObject> gamepadTargetObj_;
};

}  // namespace skills
