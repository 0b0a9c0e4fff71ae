/*
 * Gives the hero a buff by chance when it picks up one particular item effect. SetDescription
 * resolves both the buff and the pick-up effect, and disabling the skill stops the buff it gave.
 */
#include "src/skills/passive/MedicasterSkill.h"

#include "src/backend/services/PickUpEvent.h"
#include "src/core/data/PassiveSkillDescriptions.h"

namespace skills {

void MedicasterSkill::SetDescription(const SkillDescription* description) {
  myDescription_ = TakeDescription<MedicasterSkillDescription>(description, "MedicasterSkill");
  buff_ = myDescription_ ? NamedBuff(myDescription_->buff, "MedicasterSkill") : nullptr;
  pickupEffect_ = myDescription_ ? NamedEffect(myDescription_->pickupEffect, "MedicasterSkill") : nullptr;
}

void MedicasterSkill::OnSkillEnable(engine::GameObject&) {
  subs_.Add<backend::PickUpEvent>(this, &MedicasterSkill::OnPickUp);
}

void MedicasterSkill::OnSkillDisable(engine::GameObject&) {
  StopBuff();
  subs_.Clear();
}

// The picker must be this hero: on the master a bot's copy would take the player's pick-ups.
void MedicasterSkill::OnPickUp(backend::PickUpEventArgs* const& args) {
  // Effects are compared by address. The null test comes first because an event without an effect
  // would otherwise match an unresolved pickupEffect_.
  if (!myDescription_ || !args || !pickupEffect_ || args->gameEffect != pickupEffect_ || !IsHero(args->hero)) return;
  if (RollChance(myDescription_->chance)) AddBuffToHero(buff_);
}

}  // namespace skills
