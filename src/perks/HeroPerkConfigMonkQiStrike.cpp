/*
 * Derives two separate figures from one perk level, a damage and a shield, each from its own base
 * and list of additions. The description shows them as two stat lines in that order, and AfterRead
 * requires steps for both.
 */
#include "src/perks/HeroPerkConfigMonkQiStrike.h"

#include "engine/DataAssets.h"
#include "src/perks/PerkLevels.h"
#include "src/perks/PerkStatLine.h"

namespace perks {

int HeroPerkConfigMonkQiStrike::GetFullDamage(int perkLevel) const { return PerkLevels::Full(baseDamage, addDamages, perkLevel); }

int HeroPerkConfigMonkQiStrike::GetNextDamage(int perkLevel) const { return PerkLevels::Next(addDamages, perkLevel); }

// The shield follows the same level rule as the damage but reads its own list, so the two can grow
// by different amounts.
int HeroPerkConfigMonkQiStrike::GetFullShield(int perkLevel) const { return PerkLevels::Full(baseShield, addShield, perkLevel); }

int HeroPerkConfigMonkQiStrike::GetNextShield(int perkLevel) const { return PerkLevels::Next(addShield, perkLevel); }

std::vector<std::string> HeroPerkConfigMonkQiStrike::GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const {
  return {GetPerkDescription(),
          PerkStatLine::Whole("tkDamage", GetFullDamage(perkLevel), GetNextDamage(perkLevel), isShowAddValue),
          PerkStatLine::Whole("tkShield", GetFullShield(perkLevel), GetNextShield(perkLevel), isShowAddValue)};
}

void HeroPerkConfigMonkQiStrike::AfterRead(const engine::DataReader& reader) const {
  // The base's checks come first, then those of this perk.
  HeroStartPerk::AfterRead(reader);
  if (addDamages.empty()) reader.Fail("addDamages", name + ": the damage needs at least one step");
  // Tested apart from the damage list, so the failure names the very field that lacks steps.
  if (addShield.empty()) reader.Fail("addShield", name + ": the shield needs at least one step");
}

}  // namespace perks
