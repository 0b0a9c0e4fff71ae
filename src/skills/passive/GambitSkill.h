#pragma once
#include "src/skills/passive/PassiveSkill.h"

namespace skills {

class GambitSkillDescription;

// Once, on every client: more maximum hit points at the same share of health, and more resistance.
// Nothing is given back when the skill goes.
class GambitSkill final : public PassiveSkill {
 public:
  void SetDescription(const SkillDescription* description) override;
  void OnSkillEnable(engine::GameObject& player) override;

 private:
  const GambitSkillDescription* myDescription_ = nullptr;
};

}  // namespace skills
