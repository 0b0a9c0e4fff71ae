/*
 * Works out the cast speed the boost gives at a perk level, turns it into the perk's text and
 * fetches the buff asset. The full value and the next step both read addCastSpeeds through
 * PerkLevels, so one list drives what is granted and what is shown.
 */
#include "src/perks/HeroPerkConfigAlchemistBoost.h"

#include "engine/DataAssets.h"
#include "src/perks/PerkBoost.h"
#include "src/perks/PerkLevels.h"
#include "src/perks/PerkStatLine.h"

namespace perks {

float HeroPerkConfigAlchemistBoost::GetFullCastSpeed(int perkLevel) const {
  return PerkLevels::Full(baseCastSpeed, addCastSpeeds, perkLevel);
}

float HeroPerkConfigAlchemistBoost::GetNextValues(int perkLevel) const { return PerkLevels::Next(addCastSpeeds, perkLevel); }

std::vector<std::string> HeroPerkConfigAlchemistBoost::GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const {
  return {GetPerkDescription(),
          PerkStatLine::Percent("tkCastSpeed", GetFullCastSpeed(perkLevel), GetNextValues(perkLevel), isShowAddValue)};
}

const effects::ChangeBaseParamsBuff* HeroPerkConfigAlchemistBoost::BoostBuff() const { return PerkBoost::Find(name, buff); }

void HeroPerkConfigAlchemistBoost::AfterRead(const engine::DataReader& reader) const {
  HeroStartPerk::AfterRead(reader);
  if (essenceMaxValue <= 0) reader.Fail("essenceMaxValue", "the essence bar needs room");
  // Exactly 1 passes, so a boost that leaves the hero's size unchanged is valid; the bar size
  // above must be at least 1.
  if (heroSizeCoef < 1.0f) reader.Fail("heroSizeCoef", "the boost grows the hero");
}

}  // namespace perks
