#include "src/perks/HeroPerkConfigAlchemistBoost.h"

#include "engine/DataAssets.h"
#include "engine/Log.h"
#include "src/effects/buffs/BuffAssets.h"
#include "src/effects/buffs/ChangeBaseParamsBuff.h"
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

const effects::ChangeBaseParamsBuff* HeroPerkConfigAlchemistBoost::BoostBuff() const {
  const auto* asset = dynamic_cast<const effects::ChangeBaseParamsBuff*>(effects::BuffAssets::Get().Find(buff));
  if (!asset) engine::Log::Error("perk " + name + ": no stat buff \"" + buff + "\"");
  return asset;
}

void HeroPerkConfigAlchemistBoost::AfterRead(const engine::DataReader& reader) const {
  HeroStartPerk::AfterRead(reader);
  if (essenceMaxValue <= 0) reader.Fail("essenceMaxValue", "the essence bar needs room");
  if (heroSizeCoef < 1.0f) reader.Fail("heroSizeCoef", "the boost grows the hero");
}

}  // namespace perks
