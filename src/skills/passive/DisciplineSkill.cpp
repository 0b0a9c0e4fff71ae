#include "src/skills/passive/DisciplineSkill.h"

#include "engine/GameObject.h"
#include "src/core/data/PassiveSkillDescriptions.h"
#include "src/player/stats/PlayerParams.h"
#include "src/skills/SkillEvents.h"

namespace skills {

void DisciplineSkill::SetDescription(const SkillDescription* description) {
  myDescription_ = TakeDescription<DisciplineSkillDescription>(description, "DisciplineSkill");
}

void DisciplineSkill::OnSkillEnable(engine::GameObject& player) {
  playerParams_ = player::PlayerParams::GetPlayerParams(&player);
  subs_.Add<core::LearnSkillEvent>(this, &DisciplineSkill::OnLearnSkill);
}

void DisciplineSkill::OnSkillDisable(engine::GameObject&) { subs_.Clear(); }

// Only the local player's own hero learns spells: a bot's copy on the master must not count them.
void DisciplineSkill::OnLearnSkill(core::LearnSkillEventArgs* const&) {
  player::PlayerParams* params = playerParams_.get();
  if (!myDescription_ || !params || !IsOwnPlayerHero()) return;
  params->skillPower.AddAdditiveValue(myDescription_->spAmount);
  params->UpdateUI();
}

}  // namespace skills
