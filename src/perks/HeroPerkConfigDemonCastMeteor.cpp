/*
 * Gives the meteor's damage for a perk level, its stat line and the checks made on the values once
 * they are read. The damage getters depend only on the configuration and the level passed in.
 */
#include "src/perks/HeroPerkConfigDemonCastMeteor.h"

#include "engine/DataAssets.h"
#include "src/perks/PerkLevels.h"
#include "src/perks/PerkStatLine.h"

namespace perks {

int HeroPerkConfigDemonCastMeteor::GetFullDamage(int perkLevel) const {
  return PerkLevels::Full(baseDamage, addDamages, perkLevel);
}

int HeroPerkConfigDemonCastMeteor::GetNextDamage(int perkLevel) const { return PerkLevels::Next(addDamages, perkLevel); }

std::vector<std::string> HeroPerkConfigDemonCastMeteor::GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const {
  return {GetPerkDescription(),
          PerkStatLine::Whole("tkDamage", GetFullDamage(perkLevel), GetNextDamage(perkLevel), isShowAddValue)};
}

void HeroPerkConfigDemonCastMeteor::AfterRead(const engine::DataReader& reader) const {
  // The base's AfterRead is called by name because this one takes its place for this type.
  HeroStartPerk::AfterRead(reader);
  // Zero is refused along with negative values, here and for the delay below.
  if (projectileSpeed <= 0.0f) reader.Fail("projectileSpeed", "a meteor must fall");
  if (resourceAddDelay <= 0.0f) reader.Fail("resourceAddDelay", "the resource fills in steps of some time");
}

}  // namespace perks
