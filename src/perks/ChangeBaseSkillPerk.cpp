/*
 * Hands a hero the perk's skills and, unless it is a bot, puts the first one's icon on the fire
 * button.
 */
#include "src/perks/ChangeBaseSkillPerk.h"

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "src/bots/BotsController.h"
#include "src/core/data/SkillDescription.h"
#include "src/hud/FireButton.h"
#include "src/skills/core/SkillController.h"

namespace perks {

void ChangeBaseSkillPerk::Impact(engine::GameObject& hero) const {
  if (auto* skills = hero.GetComponent<skills::SkillController>()) skills->InitPerkSkills(skillDescriptions);
  if (bots::BotsController::IsBot(&hero)) return;
  if (hud::FireButton* button = hud::FireButton::GetFireButton()) button->SetSkillImage(skillDescriptions.front()->icon);
}

void ChangeBaseSkillPerk::AfterRead(const engine::DataReader& reader) const {
  HeroStartPerk::AfterRead(reader);
  // Impact calls front() without a check, so an empty list has to be refused when the data is
  // read.
  if (skillDescriptions.empty()) reader.Fail("skillDescriptions", "at least one skill");
}

}  // namespace perks
