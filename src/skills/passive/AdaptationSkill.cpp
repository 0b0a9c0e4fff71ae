/*
 * Rolls a chance at each hit on the hero and, when it succeeds, adds a buff looked up once in
 * SetDescription. The subscription lasts from OnSkillEnable to OnSkillDisable.
 */
#include "src/skills/passive/AdaptationSkill.h"

#include "src/core/data/PassiveSkillDescriptions.h"
#include "src/player/health/HealthEvents.h"

namespace skills {

void AdaptationSkill::SetDescription(const SkillDescription* description) {
  myDescription_ = TakeDescription<AdaptationSkillDescription>(description, "AdaptationSkill");
  buff_ = myDescription_ ? NamedBuff(myDescription_->buff, "AdaptationSkill") : nullptr;
}

void AdaptationSkill::OnSkillEnable(engine::GameObject&) {
  subs_.Add<core::PlayerGetDamageEvent>(this, &AdaptationSkill::OnPlayerGetDamage);
}

void AdaptationSkill::OnSkillDisable(engine::GameObject&) { subs_.Clear(); }

void AdaptationSkill::OnPlayerGetDamage(core::PlayerGetDamageEventArgs* const& args) {
  // The chance is rolled last, so only hits on this hero use up a roll.
  if (!myDescription_ || !args || !IsHeroHit(*args) || !RollChance(myDescription_->applyingChance)) return;
  AddBuffToHero(buff_);
}

}  // namespace skills
