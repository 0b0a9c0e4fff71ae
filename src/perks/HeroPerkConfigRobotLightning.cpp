/*
 * Derives the lightning's damage and its stat line from the perk level.
 */
#include "src/perks/HeroPerkConfigRobotLightning.h"

#include "src/perks/PerkLevels.h"
#include "src/perks/PerkStatLine.h"

namespace perks {

int HeroPerkConfigRobotLightning::GetFullDamage(int perkLevel) const { return PerkLevels::Full(baseDamage, addDamages, perkLevel); }

// Takes the steps without baseDamage, so changing the base leaves the shown increase as it was.
int HeroPerkConfigRobotLightning::GetNextDamage(int perkLevel) const { return PerkLevels::Next(addDamages, perkLevel); }

std::vector<std::string> HeroPerkConfigRobotLightning::GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const {
  return {GetPerkDescription(), PerkStatLine::Whole("tkDamage", GetFullDamage(perkLevel), GetNextDamage(perkLevel), isShowAddValue)};
}

}  // namespace perks
