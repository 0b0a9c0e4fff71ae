#pragma once
#include "src/skills/core/HeroSkill.h"

namespace engine {
class MethodTable;
}

namespace skills {

class DruidImprovePetsSkillDescription;

// Makes every living pet of this client use its own effect skill at once.
class DruidImprovePetsSkill final : public HeroSkill {
 public:
  static constexpr float kFxSeconds = 3.0f;

  static void BindMethods(engine::MethodTable& t);

  void SetDescription(const SkillDescription* description) override;
  void Cast() override;

  // Receiver, on every client: the visual at the hero.
  void SpawnFx();

 private:
  const DruidImprovePetsSkillDescription* myDescription_ = nullptr;
};

}  // namespace skills
