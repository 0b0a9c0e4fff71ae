/*
 * Passes the perk's skill to the hero's SkillController, either for a given hero through Impact or
 * for the current player through TalantApply. A hero without that controller is left unchanged.
 */
#include "src/perks/SetSkillOnStart.h"

#include "engine/GameObject.h"
#include "src/run/GameManager.h"
#include "src/skills/core/SkillController.h"

namespace perks {

void SetSkillOnStart::Impact(engine::GameObject& hero) const {
  if (auto* skills = hero.GetComponent<skills::SkillController>()) skills->ActivateTalentSkill(skillDescription);
}

void SetSkillOnStart::TalantApply() const {
  if (engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer()) Impact(*hero);
}

}  // namespace perks
