/*
 * Derives the candy's cast speed and stat line from the perk level, and rejects data the perk
 * could not work with.
 */
#include "src/perks/HeroPerkConfigPumpkinTreat.h"

#include "engine/DataAssets.h"
#include "src/perks/PerkLevels.h"
#include "src/perks/PerkStatLine.h"

namespace perks {

float HeroPerkConfigPumpkinTreat::GetFullCastSpeed(int perkLevel) const {
  return PerkLevels::Full(baseCastSpeed, addCastSpeeds, perkLevel);
}

float HeroPerkConfigPumpkinTreat::GetNextValues(int perkLevel) const { return PerkLevels::Next(addCastSpeeds, perkLevel); }

std::vector<std::string> HeroPerkConfigPumpkinTreat::GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const {
  return {GetPerkDescription(),
          PerkStatLine::Percent("tkCastSpeed", GetFullCastSpeed(perkLevel), GetNextValues(perkLevel), isShowAddValue)};
}

void HeroPerkConfigPumpkinTreat::AfterRead(const engine::DataReader& reader) const {
  HeroStartPerk::AfterRead(reader);
  // The three checks are independent, and each names the field at fault.
  if (addCastSpeeds.empty()) reader.Fail("addCastSpeeds", name + ": the cast speed needs at least one step");
  // Zero is refused as well as negative values.
  if (resourceAddDelay <= 0.0f) reader.Fail("resourceAddDelay", name + ": the resource fills in steps of some time");
  // Equal distances pass, so 5 and 5 is valid and puts candies at one fixed distance.
  if (minDistance > maxDistance) reader.Fail("minDistance", name + ": candies land between the least and greatest distance");
}

}  // namespace perks
