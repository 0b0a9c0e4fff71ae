/*
 * Derives the blood projectiles' damage and stat line from the perk level.
 */
#include "src/perks/HeroPerkConfigVampireBloodBath.h"

#include "src/perks/PerkLevels.h"
#include "src/perks/PerkStatLine.h"

namespace perks {

int HeroPerkConfigVampireBloodBath::GetFullDamage(int perkLevel) const { return PerkLevels::Full(baseDamage, addDamages, perkLevel); }

int HeroPerkConfigVampireBloodBath::GetNextDamage(int perkLevel) const { return PerkLevels::Next(addDamages, perkLevel); }

// The damage shown is not multiplied by projectilesCount, and the heal does not appear in the
// stats.
std::vector<std::string> HeroPerkConfigVampireBloodBath::GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const {
  return {GetPerkDescription(), PerkStatLine::Whole("tkDamage", GetFullDamage(perkLevel), GetNextDamage(perkLevel), isShowAddValue)};
}

}  // namespace perks
