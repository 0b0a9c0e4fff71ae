/*
 * Works out spider damage and count for a perk level, words them for the player and checks the
 * asset after reading. Even levels are followed by a count step and odd ones by a damage step, so
 * a single level raises one of the two numbers.
 */
#include "src/perks/HeroPerkConfigWitchSpiders.h"

#include "engine/DataAssets.h"
#include "src/perks/PerkLevels.h"
#include "src/perks/PerkStatLine.h"

namespace perks {

namespace {
constexpr int kCountSteps = 0;
constexpr int kDamageSteps = 1;
}  // namespace

int HeroPerkConfigWitchSpiders::GetFullDamage(int perkLevel) const {
  return PerkLevels::FullAlternate(baseDamage, addDamages, perkLevel, kDamageSteps);
}

int HeroPerkConfigWitchSpiders::GetNextDamage(int perkLevel) const {
  return PerkLevels::NextAlternate(addDamages, perkLevel, kDamageSteps);
}

int HeroPerkConfigWitchSpiders::GetTotalSpidersCount(int perkLevel) const {
  // A count step is worth exactly one spider, so no list of amounts exists and the description
  // passes a fixed 1 as the next value.
  return baseCount + PerkLevels::StepsBelow(perkLevel, kCountSteps);
}

const std::string& HeroPerkConfigWitchSpiders::GetBombPrefab(std::string_view skinName) const {
  return HeroSkinPrefab::Find(spiderPrefabs, skinName);
}

std::vector<std::string> HeroPerkConfigWitchSpiders::GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const {
  // At level 2 the coming step adds a spider, at level 3 damage; with isShowAddValue off neither
  // line shows an addition.
  const bool countNext = perkLevel % 2 == 0;
  std::string count = PerkStatLine::Whole("tkCount", GetTotalSpidersCount(perkLevel), 1, isShowAddValue && countNext);
  return {GetPerkDescription(),
          PerkStatLine::Whole("tkDamage", GetFullDamage(perkLevel), GetNextDamage(perkLevel), isShowAddValue && !countNext),
          std::move(count)};
}

void HeroPerkConfigWitchSpiders::AfterRead(const engine::DataReader& reader) const {
  HeroStartPerk::AfterRead(reader);
  if (addDamages.empty()) reader.Fail("addDamages", name + ": the damage needs at least one step");
  // GetBombPrefab searches this list by skin name, so it needs at least one entry.
  if (spiderPrefabs.empty()) reader.Fail("spiderPrefabs", name + ": no spider template");
}

}  // namespace perks
