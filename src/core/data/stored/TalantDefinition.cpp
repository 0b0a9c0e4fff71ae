/*
 * Works out a talent's current and next level from the talents controller, storing no level
 * itself.
 */
#include "src/core/data/stored/TalantDefinition.h"

#include "src/heroes/TalantController.h"

namespace core {

int TalantDefinition::GetCurrentTalentValue() const { return heroes::TalantController::GetTalantValue(name); }

int TalantDefinition::GetNextTalantValue() const {
  const int current = GetCurrentTalentValue();
  // With maxCount 3, level 2 gives 3 and level 3 stays 3.
  return current < maxCount ? current + 1 : current;
}

}  // namespace core
