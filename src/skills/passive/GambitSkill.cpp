/*
 * Raises the hero's maximum hit points and resistance when the skill is enabled, and rescales
 * current health to the new maximum.
 */
#include "src/skills/passive/GambitSkill.h"

#include "src/core/data/PassiveSkillDescriptions.h"
#include "src/player/health/Health.h"
#include "src/player/stats/PlayerParams.h"

namespace skills {

void GambitSkill::SetDescription(const SkillDescription* description) {
  myDescription_ = TakeDescription<GambitSkillDescription>(description, "GambitSkill");
}

void GambitSkill::OnSkillEnable(engine::GameObject& player) {
  player::PlayerParams* params = player::PlayerParams::GetPlayerParams(&player);
  if (!myDescription_ || !params) return;
  player::Health* health = player::Health::GetHealth(&player);
  // Read before the change, as the old share of health is needed: 50 of 100 with an hpChange of 50
  // becomes 75 of 150.
  const float before = params->maxHp.GetValue();
  params->maxHp.AddAdditiveValue(myDescription_->hpChange);
  // Elsewhere the maximum read is the owner's published one, which arrives later: it rises by the change.
  const float after = Decides() ? params->maxHp.GetValue() : before + myDescription_->hpChange;
  // A maximum of 0 is skipped, since it is the divisor.
  if (health && before > 0) health->SetHealth(static_cast<int>(static_cast<float>(health->health()) / before * after));
  params->resist.AddAdditiveValue(myDescription_->resistsChange);
  params->UpdateUI();
}

}  // namespace skills
