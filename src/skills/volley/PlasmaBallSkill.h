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

class CastProjectileSkillDescription;
class PlasmaBallSkillDescription;

// A network-created ball from the chest that bursts on its first hit, hurting what stands around.
class PlasmaBallSkill final : public HeroSkill {
 public:
  static void BindMethods(engine::MethodTable& t);

  void Cast() override;
  void SetDescription(const SkillDescription* description) override;

  void StartPlasmaBall(std::int32_t viewId, double time, engine::Vector3 startPosition, std::int32_t damage,
                       std::int32_t areaDamage);

 private:
  const PlasmaBallSkillDescription* myDescription_ = nullptr;
  const CastProjectileSkillDescription* projectileDescription_ = nullptr;
};

}  // namespace skills
