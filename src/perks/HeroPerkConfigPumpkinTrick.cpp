/*
 * Derives the trick's extra damage and stat line from the perk level, and checks the damage steps
 * once the data is read.
 */
#include "src/perks/HeroPerkConfigPumpkinTrick.h"

#include "engine/DataAssets.h"
#include "src/perks/PerkLevels.h"
#include "src/perks/PerkStatLine.h"

namespace perks {

int HeroPerkConfigPumpkinTrick::GetFullDamage(int perkLevel) const { return PerkLevels::Full(baseDamage, addDamages, perkLevel); }

int HeroPerkConfigPumpkinTrick::GetNextDamage(int perkLevel) const { return PerkLevels::Next(addDamages, perkLevel); }

std::vector<std::string> HeroPerkConfigPumpkinTrick::GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const {
  return {GetPerkDescription(),
          PerkStatLine::Whole("tkDamage", GetFullDamage(perkLevel), GetNextDamage(perkLevel), isShowAddValue)};
}

void HeroPerkConfigPumpkinTrick::AfterRead(const engine::DataReader& reader) const {
  HeroStartPerk::AfterRead(reader);
  // The field being required only makes the file name it; a list that is present but empty is
  // caught here.
  if (addDamages.empty()) reader.Fail("addDamages", name + ": the damage needs at least one step");
}

}  // namespace perks
