/*
 * Keeps the description it is given and adds no further behaviour to the base passive skill.
 */
#include "src/skills/passive/ImproveManaSkill.h"

#include "src/core/data/PassiveSkillDescriptions.h"

namespace skills {

void ImproveManaSkill::SetDescription(const SkillDescription* description) {
  myDescription_ = TakeDescription<ImproveManaSkillDescription>(description, "ImproveManaSkill");
}

}  // namespace skills
