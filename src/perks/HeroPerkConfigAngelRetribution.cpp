#include "src/perks/HeroPerkConfigAngelRetribution.h"

#include "src/perks/PerkLevels.h"
#include "src/perks/PerkStatLine.h"

namespace perks {

int HeroPerkConfigAngelRetribution::GetFullDamage(int perkLevel) const {
  return PerkLevels::Full(baseDamage, addDamages, perkLevel);
}

int HeroPerkConfigAngelRetribution::GetNextDamage(int perkLevel) const { return PerkLevels::Next(addDamages, perkLevel); }

std::vector<std::string> HeroPerkConfigAngelRetribution::GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const {
  return {GetPerkDescription(),
          PerkStatLine::Whole("tkDamage", GetFullDamage(perkLevel), GetNextDamage(perkLevel), isShowAddValue)};
}

}  // namespace perks
