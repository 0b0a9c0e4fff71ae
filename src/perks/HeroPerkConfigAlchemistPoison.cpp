/*
 * Derives the poison zone's damage per tick from the base, the addDamages list and the perk level,
 * and shows it as a whole-number stat line.
 */
#include "src/perks/HeroPerkConfigAlchemistPoison.h"

#include "src/perks/PerkLevels.h"
#include "src/perks/PerkStatLine.h"

namespace perks {

int HeroPerkConfigAlchemistPoison::GetFullDamage(int perkLevel) const {
  return PerkLevels::Full(baseDamage, addDamages, perkLevel);
}

int HeroPerkConfigAlchemistPoison::GetNextDamage(int perkLevel) const { return PerkLevels::Next(addDamages, perkLevel); }

std::vector<std::string> HeroPerkConfigAlchemistPoison::GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const {
  // The description comes first and the damage line second; the next step is computed in either
  // case and isShowAddValue decides about showing it.
  return {GetPerkDescription(),
          PerkStatLine::Whole("tkDamage", GetFullDamage(perkLevel), GetNextDamage(perkLevel), isShowAddValue)};
}

}  // namespace perks
