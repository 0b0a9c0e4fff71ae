/*
 * Hands the hero to the description's ImpactPerk on enabling and to its RemovePerk on disabling;
 * without a description both do nothing.
 */
#include "src/skills/passive/AddPerkSkill.h"

#include "src/core/data/PassiveSkillDescriptions.h"

namespace skills {

void AddPerkSkill::SetDescription(const SkillDescription* description) {
  myDescription_ = TakeDescription<AddPerkSkillDescription>(description, "AddPerkSkill");
}

void AddPerkSkill::OnSkillEnable(engine::GameObject& player) {
  if (myDescription_) myDescription_->ImpactPerk(player);
}

void AddPerkSkill::OnSkillDisable(engine::GameObject& player) {
  if (myDescription_) myDescription_->RemovePerk(player);
}

}  // namespace skills
