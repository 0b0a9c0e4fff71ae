/*
 * Turns a perk level into the chance of the extra perk and into its stat line, both through
 * GetFullChance.
 */
#include "src/perks/HeroPerkConfigPirateLuck.h"

#include "src/perks/PerkLevels.h"
#include "src/perks/PerkStatLine.h"

namespace perks {

float HeroPerkConfigPirateLuck::GetFullChance(int perkLevel) const {
  return PerkLevels::Full(baseChance, addChances, perkLevel);
}

// The base chance plays no part here; only the steps and the level decide the result.
float HeroPerkConfigPirateLuck::GetNextChance(int perkLevel) const { return PerkLevels::Next(addChances, perkLevel); }

std::vector<std::string> HeroPerkConfigPirateLuck::GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const {
  return {GetPerkDescription(),
          PerkStatLine::Chance("tkChanse", GetFullChance(perkLevel), GetNextChance(perkLevel), isShowAddValue)};
}

}  // namespace perks
