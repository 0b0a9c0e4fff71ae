/*
 * Derives the bite's damage and its stat line from the perk level; the blood stacks have no part
 * in either.
 */
#include "src/perks/HeroPerkConfigVampireBite.h"

#include "src/perks/PerkLevels.h"
#include "src/perks/PerkStatLine.h"

namespace perks {

int HeroPerkConfigVampireBite::GetFullDamage(int perkLevel) const { return PerkLevels::Full(baseDamage, addDamages, perkLevel); }

int HeroPerkConfigVampireBite::GetNextDamage(int perkLevel) const { return PerkLevels::Next(addDamages, perkLevel); }

// The line shows the bite damage only, not the health and power gained by stacks.
std::vector<std::string> HeroPerkConfigVampireBite::GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const {
  return {GetPerkDescription(), PerkStatLine::Whole("tkDamage", GetFullDamage(perkLevel), GetNextDamage(perkLevel), isShowAddValue)};
}

}  // namespace perks
