/*
 * Derives the amount healed at a perk level, and what the next level adds, from baseHeal and the
 * addHeal list, and shows both in one whole-number stat line.
 */
#include "src/perks/HeroPerkConfigDemonHealing.h"

#include "src/perks/PerkLevels.h"
#include "src/perks/PerkStatLine.h"

namespace perks {

int HeroPerkConfigDemonHealing::GetFullHeal(int perkLevel) const { return PerkLevels::Full(baseHeal, addHeal, perkLevel); }

int HeroPerkConfigDemonHealing::GetNextHeal(int perkLevel) const { return PerkLevels::Next(addHeal, perkLevel); }

std::vector<std::string> HeroPerkConfigDemonHealing::GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const {
  return {GetPerkDescription(), PerkStatLine::Whole("tkHealing", GetFullHeal(perkLevel), GetNextHeal(perkLevel), isShowAddValue)};
}

}  // namespace perks
