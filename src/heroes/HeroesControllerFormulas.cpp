// The values derived from the catalogue's tables: pure, they change nothing.
#include "src/heroes/HeroesController.h"

#include "engine/Log.h"
#include "engine/loc/Localization.h"
#include "src/player/roster/HeroesConfigs.h"

namespace heroes {

namespace {
using player::HeroesConfigs;

// An index outside the table, negative ones included, takes the last entry: with three entries, 5
// and -1 both give entry 2. The table must hold at least one entry, since back() has no meaning on
// an empty one.
template <class T>
T EntryOrLast(const std::vector<T>& table, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < table.size() ? table[static_cast<std::size_t>(index)] : table.back();
}
}  // namespace

// The base comes from the hero's own config, while the level table is shared by all heroes.
float HeroesController::GetHealthOnLevel(const HeroData& heroData, int level) const {
  return heroData.config->baseHealth + HeroesConfigs::LevelSum(heroConfigs_->levelHealths, level);
}

float HeroesController::GetDamageOnLevel(const HeroData& heroData, int level) const {
  return heroData.config->baseDamage + HeroesConfigs::LevelSum(heroConfigs_->levelDamages, level);
}

HeroesController::HeroStats HeroesController::GetHeroStats(std::string_view heroName, int level) const {
  return heroConfigs_->GetHeroStats(heroName, level);
}

float HeroesController::GetAddHealthOnPowerLevel(int level) const { return EntryOrLast(heroConfigs_->levelHealths, level); }
float HeroesController::GetAddDamageOnPowerLevel(int level) const { return EntryOrLast(heroConfigs_->levelDamages, level); }
int HeroesController::GetPowerToNextLevel(int curLevel) const { return EntryOrLast(heroConfigs_->levelsTable, curLevel); }
// The catalogue counts levels and records number them from 0, so a maxPowerLevel of 10 makes 9 the
// highest powerLevel.
int HeroesController::GetMaxPowerLevel() const { return heroConfigs_->maxPowerLevel - 1; }
int HeroesController::GetPowerGuarantedValue() const { return heroConfigs_->additionalPowerValue; }

// Every number other than 1 is taken as perk 2.
int HeroesController::GetPerkUnlockLevel(const HeroConfig& heroConfig, int perkNumber) const {
  return perkNumber == 1 ? GetPerk1UnlockLevel(heroConfig) : GetPerk2UnlockLevel();
}

// The default hero is told by the object, not by its name.
int HeroesController::GetPerk1UnlockLevel(const HeroConfig& heroConfig) const {
  // Addresses are compared, so pass the catalogue's own entry: a copy of the first hero's config
  // would get the ordinary unlock level. The catalogue must not be empty.
  const bool isDefault = &heroConfig == &heroConfigs_->configs.front();
  return (isDefault ? heroConfigs_->perk1MageUnlockLevel : heroConfigs_->perk1UnlockLevel) - 1;
}

int HeroesController::GetPerk2UnlockLevel() const { return heroConfigs_->perk2UnlockLevel - 1; }

std::string HeroesController::GetPerkUnlockCondition(const HeroConfig& heroConfig, int perkNumber) const {
  std::string text = engine::Localization::Translate("tkUnlockHeroPerkCondition");
  // Adding 1 turns the 0-based level back into the one players read: a catalogue value of 5 is
  // level 4 here and "5" in the text.
  engine::Localization::ReplaceAll(text, "[N]", std::to_string(GetPerkUnlockLevel(heroConfig, perkNumber) + 1));
  return text;
}

int HeroesController::GetMaxPerkLevel() const { return heroConfigs_->maxPerkLevel - 1; }

int HeroesController::GetPointsToPerkUpgrade(int currentPerkLevel) const {
  // From maxPerkLevel on, the price is the table's final entry, even if the table is long enough
  // to have one at that index.
  return currentPerkLevel < heroConfigs_->maxPerkLevel ? EntryOrLast(heroConfigs_->perksLevelTable, currentPerkLevel)
                                                       : heroConfigs_->perksLevelTable.back();
}

// The first cost is read once, as the perk panel has always priced it.
int HeroesController::GetPointsToNextPerkLevel(const HeroData& heroData, int perkLevel) const {
  // If this cost is 10 and the hero has 25 points, two steps are taken and the price two levels
  // above perkLevel is returned. The record is not touched, and the loop needs a cost above zero
  // to end.
  const int cost = GetPointsToPerkUpgrade(perkLevel);
  int points = heroData.heroPoints;
  while (points >= cost) {
    points -= cost;
    ++perkLevel;
  }
  return GetPointsToPerkUpgrade(perkLevel);
}

// The price of climbing from level 0: level 3 adds entries 0, 1 and 2, and level 0 costs nothing.
int HeroesController::PerkCostsUpTo(int perkLevel) const {
  int sum = 0;
  for (int i = 0; i < perkLevel; ++i) sum += EntryOrLast(heroConfigs_->perksLevelTable, i);
  return sum;
}

int HeroesController::GetMaxPerksPoints() const {
  // With maxPerkLevel 4 the top is 3; costs of 10, 20 and 30 make 60 for one perk and 120 for
  // both.
  const int top = heroConfigs_->maxPerkLevel - 1;
  return top < 1 ? 0 : 2 * PerkCostsUpTo(top);
}

// Points spent on both perks plus those still unspent. With costs 10 and 20, perks at 2 and 1 and
// 5 points left give 30 + 10 + 5 = 45. An upgrade paid at table price leaves this total unchanged.
int HeroesController::GetHeroTotalPerksPoints(const HeroData& heroData) const {
  return PerkCostsUpTo(heroData.perk1Level) + PerkCostsUpTo(heroData.perk2Level) + heroData.heroPoints;
}

bool HeroesController::CanGiveHeroPoints(const HeroData& heroData) const {
  // A hero one point short still qualifies, so a larger grant can carry it past the maximum.
  return GetHeroTotalPerksPoints(heroData) < GetMaxPerksPoints();
}

// Checks price and top level only; whether the hero's level has unlocked the perk is for the
// caller to test.
bool HeroesController::IsPerkUpgradable(int perkLevel, int heroPoints) const {
  return heroPoints >= GetPointsToPerkUpgrade(perkLevel) && perkLevel < GetMaxPerkLevel();
}

// Perk 1 counts as unlocked whenever perk 2 is.
bool HeroesController::CanUpgradePerks(const HeroData& heroData) const {
  const bool perk1 = IsPerkUpgradable(heroData.perk1Level, heroData.heroPoints);
  if (heroData.powerLevel < GetPerk2UnlockLevel()) {
    return heroData.powerLevel >= GetPerk1UnlockLevel(*heroData.config) && perk1;
  }
  return perk1 || IsPerkUpgradable(heroData.perk2Level, heroData.heroPoints);
}

int HeroesController::GetHeroesPerksUpgradeCount() const {
  int count = 0;
  for (const auto& data : heroesData_) {
    // Each perk is tested against the full points: 10 points and two unlocked perks costing 10
    // count as two, though only one can be paid for.
    const bool perk1 = IsPerkUpgradable(data->perk1Level, data->heroPoints);
    if (data->powerLevel >= GetPerk2UnlockLevel()) {
      count += (perk1 ? 1 : 0) + (IsPerkUpgradable(data->perk2Level, data->heroPoints) ? 1 : 0);
    } else if (data->powerLevel >= GetPerk1UnlockLevel(*data->config) && perk1) {
      ++count;
    }
  }
  return count;
}

// These compare the perk levels, not the hero level, with the unlock levels.
int HeroesController::GetLowestPerkNumber(const HeroData& heroData) const {
  const bool first = heroData.perk1Level >= GetPerk1UnlockLevel(*heroData.config);
  const bool second = heroData.perk2Level >= GetPerk2UnlockLevel();
  // A tie gives 1 here and 2 in GetHighestPerkNumber, so when both perks pass, the two methods
  // name different perks.
  if (first && second) return heroData.perk2Level < heroData.perk1Level ? 2 : 1;
  if (first) return 1;
  return second ? 2 : 1;
}

int HeroesController::GetHighestPerkNumber(const HeroData& heroData) const {
  const bool first = heroData.perk1Level >= GetPerk1UnlockLevel(*heroData.config);
  const bool second = heroData.perk2Level >= GetPerk2UnlockLevel();
  if (first && second) return heroData.perk2Level < heroData.perk1Level ? 1 : 2;
  if (first) return 1;
  return second ? 2 : 1;
}

int HeroesController::GetCrystalsForHeroCopies(int heroCopies) const {
  // The fraction is dropped and zero is raised to 1: at 0.5 per copy, three copies give 1 and a
  // single copy also gives 1.
  const int crystals = static_cast<int>(heroConfigs_->crystalsForHeroCopy * static_cast<float>(heroCopies));
  return crystals == 0 ? 1 : crystals;
}

engine::Color HeroesController::GetRareColor() const { return heroConfigs_->rareColor; }
engine::Color HeroesController::GetEpicColor() const { return heroConfigs_->epicColor; }
engine::Color HeroesController::GetLegendaryColor() const { return heroConfigs_->legendaryColor; }

}  // namespace heroes
