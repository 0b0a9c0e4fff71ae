/*
 * Derives the claws' damage and stat line from the perk level, checks the damage steps after
 * reading, and reads a curve for the perk's data.
 */
#include "src/perks/HeroPerkConfigWerewolfClawsAttack.h"

#include "engine/DataAssets.h"
#include "src/core/data/MobKnockbackData.h"
#include "src/perks/PerkLevels.h"
#include "src/perks/PerkStatLine.h"

namespace perks {

int HeroPerkConfigWerewolfClawsAttack::GetFullDamage(int perkLevel) const {
  return PerkLevels::Full(baseDamage, addDamages, perkLevel);
}

int HeroPerkConfigWerewolfClawsAttack::GetNextDamage(int perkLevel) const { return PerkLevels::Next(addDamages, perkLevel); }

std::vector<std::string> HeroPerkConfigWerewolfClawsAttack::GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const {
  return {GetPerkDescription(), PerkStatLine::Whole("tkDamage", GetFullDamage(perkLevel), GetNextDamage(perkLevel), isShowAddValue)};
}

void HeroPerkConfigWerewolfClawsAttack::AfterRead(const engine::DataReader& reader) const {
  // The base checks run first, then the one for this perk's own field.
  HeroStartPerk::AfterRead(reader);
  if (addDamages.empty()) reader.Fail("addDamages", name + ": the damage needs at least one step");
}

// Hands over to the mob knockback reader, so both kinds of data write a curve in the same form; a
// change to that reader also changes this perk.
engine::AnimationCurve HeroPerkConfigWerewolfClawsAttack::ReadCurve(const engine::DataReader& reader) {
  return core::MobKnockbackData::ReadCurve(reader);
}

}  // namespace perks
