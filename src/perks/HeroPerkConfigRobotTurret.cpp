/*
 * Derives the turret's damage and stat line from the perk level, and makes sure there is a turret
 * template to deploy.
 */
#include "src/perks/HeroPerkConfigRobotTurret.h"

#include "engine/DataAssets.h"
#include "src/perks/PerkLevels.h"
#include "src/perks/PerkStatLine.h"

namespace perks {

int HeroPerkConfigRobotTurret::GetFullDamage(int perkLevel) const { return PerkLevels::Full(baseDamage, addDamages, perkLevel); }

int HeroPerkConfigRobotTurret::GetNextDamage(int perkLevel) const { return PerkLevels::Next(addDamages, perkLevel); }

std::vector<std::string> HeroPerkConfigRobotTurret::GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const {
  return {GetPerkDescription(), PerkStatLine::Whole("tkDamage", GetFullDamage(perkLevel), GetNextDamage(perkLevel), isShowAddValue)};
}

void HeroPerkConfigRobotTurret::AfterRead(const engine::DataReader& reader) const {
  HeroStartPerk::AfterRead(reader);
  // GetTurretPrefab picks from this list by skin name, so it needs an entry. The damage steps are
  // optional and not checked here.
  if (turretsPrefabs.empty()) reader.Fail("turretsPrefabs", name + ": the perk needs a turret template");
}

}  // namespace perks
