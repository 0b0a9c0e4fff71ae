/*
 * Computes the damage of the extra projectiles by perk level and the headings that spread them
 * into a fan. The fan depends on angle and projectilesCount alone, not on the level.
 */
#include "src/perks/HeroPerkConfigMageCastProjectiles.h"

#include "engine/DataAssets.h"
#include "engine/Mathf.h"
#include "src/perks/PerkLevels.h"
#include "src/perks/PerkStatLine.h"

namespace perks {

int HeroPerkConfigMageCastProjectiles::GetFullDamage(int perkLevel) const {
  return PerkLevels::Full(baseDamage, addDamages, perkLevel);
}

int HeroPerkConfigMageCastProjectiles::GetNextDamage(int perkLevel) const { return PerkLevels::Next(addDamages, perkLevel); }

std::vector<float> HeroPerkConfigMageCastProjectiles::GetFanOffsets() const {
  std::vector<float> offsets;
  // A single projectile has no gap to its neighbour, and the test also keeps the division from
  // having a zero divisor.
  const float step = projectilesCount > 1
                         ? static_cast<float>(engine::Mathf::RoundToInt(angle / static_cast<float>(projectilesCount - 1)))
                         : 0.0f;
  float offset = -angle / 2.0f;
  // With the default angle 22.5 and 2 projectiles the step 22.5 rounds to 22, so the offsets are
  // -11.25 and 10.75; rounding can leave the last one off the exact edge.
  for (int i = 0; i < projectilesCount; ++i, offset += step) offsets.push_back(offset);
  return offsets;
}

std::vector<std::string> HeroPerkConfigMageCastProjectiles::GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const {
  return {GetPerkDescription(),
          PerkStatLine::Whole("tkDamage", GetFullDamage(perkLevel), GetNextDamage(perkLevel), isShowAddValue)};
}

void HeroPerkConfigMageCastProjectiles::AfterRead(const engine::DataReader& reader) const {
  HeroStartPerk::AfterRead(reader);
  // With a count below 1 the loop in GetFanOffsets would not run and the fan would be empty.
  if (projectilesCount < 1) reader.Fail("projectilesCount", "a fan has at least one projectile");
}

}  // namespace perks
