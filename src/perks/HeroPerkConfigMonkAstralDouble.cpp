/*
 * Computes the astral double's damage per perk level, its stat line and the checks on the values
 * read. Base damage and level steps are combined by PerkLevels, and the getters change nothing.
 */
#include "src/perks/HeroPerkConfigMonkAstralDouble.h"

#include "engine/DataAssets.h"
#include "src/perks/PerkLevels.h"
#include "src/perks/PerkStatLine.h"

namespace perks {

int HeroPerkConfigMonkAstralDouble::GetFullDamage(int perkLevel) const { return PerkLevels::Full(baseDamage, addDamages, perkLevel); }

int HeroPerkConfigMonkAstralDouble::GetNextDamage(int perkLevel) const { return PerkLevels::Next(addDamages, perkLevel); }

std::vector<std::string> HeroPerkConfigMonkAstralDouble::GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const {
  return {GetPerkDescription(),
          PerkStatLine::Whole("tkDamage", GetFullDamage(perkLevel), GetNextDamage(perkLevel), isShowAddValue)};
}

void HeroPerkConfigMonkAstralDouble::AfterRead(const engine::DataReader& reader) const {
  HeroStartPerk::AfterRead(reader);
  // A list can be present in the data and still be empty, which is what this catches; the message
  // carries the perk's name to tell which asset is at fault.
  if (addDamages.empty()) reader.Fail("addDamages", name + ": the damage needs at least one step");
  if (hitsCount < 1) reader.Fail("hitsCount", name + ": the double strikes at least once");
}

}  // namespace perks
