#pragma once
#include "src/skills/passive/PassiveSkill.h"

namespace skills {

class AddPerkSkillDescription;

// The hero holds the description's perk while it holds the skill.
class AddPerkSkill final : public PassiveSkill {
 public:
  void SetDescription(const SkillDescription* description) override;
  void OnSkillEnable(engine::GameObject& player) override;
  void OnSkillDisable(engine::GameObject& player) override;

 private:
  const AddPerkSkillDescription* myDescription_ = nullptr;
};

}  // namespace skills
