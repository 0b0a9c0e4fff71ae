/*
 * Answers questions about one talent by joining its stored level with the perk found under its
 * perk name. The level and the perk are looked up on each call, so nothing is cached here and a
 * level change shows at once.
 */
#include "src/heroes/TalantDefinition.h"

#include "engine/Log.h"
#include "src/heroes/TalantController.h"
#include "src/perks/HeroStartPerk.h"
#include "src/perks/HeroStartPerksMap.h"

namespace core {

int TalantDefinition::GetCurrentTalentValue() const { return heroes::TalantController::GetTalantValue(name); }

int TalantDefinition::GetNextTalantValue() const {
  const int current = GetCurrentTalentValue();
  // With maxCount 3, level 1 gives 2 and level 3 stays 3, so a full talent's next description
  // equals its current one.
  return current < maxCount ? current + 1 : current;
}

std::string TalantDefinition::GetCurrentPerkValueForDescription() const {
  const perks::HeroStartPerk* found = FindPerk();
  return found ? found->GetValueForDescription(GetCurrentTalentValue()) : std::string();
}

std::string TalantDefinition::GetNextPerkValueForDescription() const {
  const perks::HeroStartPerk* found = FindPerk();
  return found ? found->GetValueForDescription(GetNextTalantValue()) : std::string();
}

std::string TalantDefinition::GetTalentLocKey() const {
  const perks::HeroStartPerk* found = FindPerk();
  return found ? found->perkNameLocalizationKey : std::string();
}

const perks::HeroStartPerk* TalantDefinition::FindPerk() const {
  const perks::HeroStartPerk* found = perks::HeroStartPerksMap::Get().Find(perk);
  if (!found) engine::Log::Error("Talent " + name + ": no hero start perk named " + perk);
  return found;
}

}  // namespace core
