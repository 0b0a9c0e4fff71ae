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

class SelfExplosionSkillDescription;

// A nova around the hero: its effect goes to everything on the description's layers within the
// radius. Mana is paid only when the skill sits in the advance slot.
class SelfExplosionSkill final : public HeroSkill {
 public:
  static void BindMethods(engine::MethodTable& t);

  void Cast() override;
  void SetDescription(const SkillDescription* description) override;

  // Heard by every nova of the hero; only the one of that slot explodes.
  void StartSelfExplode(engine::Vector3 position, std::int32_t heroViewId, std::int32_t slot);

 private:
  const SelfExplosionSkillDescription* myDescription_ = nullptr;
};

}  // namespace skills
