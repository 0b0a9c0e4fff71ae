/*
 * Works out the damage, number and headings of the suriken in one fan, and the perk's stat line. A
 * thrower takes ThrownCount and asks FanOffset for each index below it.
 */
#include "src/perks/HeroPerkConfigNinjaSuriken.h"

#include <algorithm>

#include "engine/DataAssets.h"
#include "engine/Mathf.h"
#include "src/perks/PerkLevels.h"
#include "src/perks/PerkStatLine.h"

namespace perks {

int HeroPerkConfigNinjaSuriken::GetFullDamage(int perkLevel) const { return PerkLevels::Full(baseDamage, addDamages, perkLevel); }

int HeroPerkConfigNinjaSuriken::GetNextDamage(int perkLevel) const { return PerkLevels::Next(addDamages, perkLevel); }

// A count of 0 or less still gives one suriken.
int HeroPerkConfigNinjaSuriken::ThrownCount() const { return std::max(projectilesCount, 1); }

float HeroPerkConfigNinjaSuriken::FanOffset(int i) const {
  // Also keeps the division below from dividing by zero at a count of 1.
  if (projectilesCount < 2) return 0.0f;
  const float share = angle / static_cast<float>(projectilesCount - 1);
  // With angle 22.5 and three suriken, share is 11.25 and the step 11, giving -11.25, -0.25 and
  // 10.75.
  return -share + static_cast<float>(i * engine::Mathf::RoundToInt(share));
}

std::vector<std::string> HeroPerkConfigNinjaSuriken::GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const {
  return {GetPerkDescription(),
          PerkStatLine::Whole("tkDamage", GetFullDamage(perkLevel), GetNextDamage(perkLevel), isShowAddValue)};
}

void HeroPerkConfigNinjaSuriken::AfterRead(const engine::DataReader& reader) const {
  HeroStartPerk::AfterRead(reader);
  if (addDamages.empty()) reader.Fail("addDamages", name + ": the damage needs at least one step");
}

}  // namespace perks
