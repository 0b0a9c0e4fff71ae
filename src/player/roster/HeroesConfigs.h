#pragma once
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/FieldTable.h"
#include "src/core/data/DataColor.h"
#include "src/player/roster/HeroConfig.h"

namespace engine {
class DataReader;
}

namespace player {

// The hero catalogue and the progression tables every hero shares (data/heroes/HeroesConfigs.json).
// Levels here are 0-based but for the authored unlock levels, which are 1-based.
class HeroesConfigs {
 public:
  static const HeroesConfigs& Get();

  float crystalsForHeroCopy = 1.0f;
  int additionalPowerValue = 20;  // power a finished run grants on top of its tokens
  engine::Color rareColor = engine::Color::white;
  engine::Color epicColor = engine::Color::white;
  engine::Color legendaryColor = engine::Color::white;
  int perk1UnlockLevel = 1;
  int perk1MageUnlockLevel = 3;  // the default hero's
  int perk2UnlockLevel = 1;
  int maxPowerLevel = 25;
  int maxPerkLevel = 20;
  std::vector<int> levelsTable;      // power to leave each level
  std::vector<int> perksLevelTable;  // hero points to raise a perk from each level
  std::vector<float> levelHealths;
  std::vector<float> levelDamages;
  std::vector<HeroConfig> configs;  // entry 0 is the default hero, which every player owns

  // The first configuration of that name (ordinal), or none.
  const HeroConfig* GetHeroConfig(std::string_view heroName) const;

  struct HeroStats {
    float damage = 0.0f;
    float health = 0.0f;
    float defence = 0.0f;
    float critChance = 0.0f;
  };
  // The hero's base stats raised by the level tables; zeroes, logged, for a name of no hero.
  HeroStats GetHeroStats(std::string_view heroName, int level) const;
  // A level inside the table sums its first `level` entries; at or past its end, `level` times the
  // last entry (not the whole table followed by repeats).
  static float LevelSum(const std::vector<float>& table, int level);

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("crystalsForHeroCopy", &HeroesConfigs::crystalsForHeroCopy),
        engine::Opt("additionalPowerValue", &HeroesConfigs::additionalPowerValue),
        engine::Req("rareColor", &HeroesConfigs::rareColor, core::ReadColor32),
        engine::Req("epicColor", &HeroesConfigs::epicColor, core::ReadColor32),
        engine::Req("legendaryColor", &HeroesConfigs::legendaryColor, core::ReadColor32),
        engine::Req("perk1UnlockLevel", &HeroesConfigs::perk1UnlockLevel),
        engine::Opt("perk1MageUnlockLevel", &HeroesConfigs::perk1MageUnlockLevel),
        engine::Req("perk2UnlockLevel", &HeroesConfigs::perk2UnlockLevel),
        engine::Opt("maxPowerLevel", &HeroesConfigs::maxPowerLevel),
        engine::Opt("maxPerkLevel", &HeroesConfigs::maxPerkLevel),
        engine::Req("levelsTable", &HeroesConfigs::levelsTable),
        engine::Req("perksLevelTable", &HeroesConfigs::perksLevelTable),
        engine::Req("levelHealths", &HeroesConfigs::levelHealths),
        engine::Req("levelDamages", &HeroesConfigs::levelDamages),
        engine::Req("configs", &HeroesConfigs::configs),
    };
  }
  // Fails the file on tables the progression cannot use: empty, or a cost that is not positive
  // (a zero cost would never let a level or perk loop end).
  void AfterRead(const engine::DataReader& reader) const;
};

}  // namespace player
