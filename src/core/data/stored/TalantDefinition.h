#pragma once
#include <string>
#include <vector>

namespace engine {
class DataReader;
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
};

}  // namespace core
