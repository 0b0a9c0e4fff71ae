#pragma once
#include "src/skills/passive/PassiveSkill.h"

namespace skills {

class ImproveManaSkillDescription;

// Held like any passive skill, it changes nothing: its manaValue names no change the game makes.
class ImproveManaSkill final : public PassiveSkill {
 public:
  void SetDescription(const SkillDescription* description) override;

 private:
  const ImproveManaSkillDescription* myDescription_ = nullptr;
};

}  // namespace skills
