#pragma once
#include <string>
#include <vector>

namespace engine {
class DataReader;
}

namespace perks {
class HeroStartPerk;
}

namespace core {

// A talent bought with tokens; the talents controller stores its level under the asset name.
struct TalantDefinition {
  std::string name;  // asset name
  std::string perk;  // hero start perk asset name
  bool isSingleImpact = false;
  int maxCount = 1;   // the highest talent level
  int needLevel = 1;
  std::string openIcon;
  std::string closeIcon;
  std::vector<const TalantDefinition*> blockedBy;

  // The level bought so far (TalantController.GetTalantValue of the asset name).
  int GetCurrentTalentValue() const;
  // One level up, never beyond maxCount.
  int GetNextTalantValue() const;
  // The perk's description value at the current and at the next talent level; the empty text when
  // the perk is not among the hero start perks.
  std::string GetCurrentPerkValueForDescription() const;
  std::string GetNextPerkValueForDescription() const;
  // The perk's name term; empty when the perk is not among the hero start perks.
  std::string GetTalentLocKey() const;

 private:
  // nullptr (logged) when the map has no perk of that name.
  const perks::HeroStartPerk* FindPerk() const;
};

}  // namespace core
