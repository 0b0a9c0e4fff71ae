/*
 * Looks heroes up by name, computes their stats at a level and checks the shared tables when the
 * file is read. The lookups and sums rely on those checks, for unique names and for tables with at
 * least one entry.
 */
#include "src/player/roster/HeroesConfigs.h"

#include <set>
#include <string>

#include "engine/DataAssets.h"
#include "engine/Log.h"

namespace player {

const HeroesConfigs& HeroesConfigs::Get() { return engine::DataAssets::Load<HeroesConfigs>("heroes/HeroesConfigs.json"); }

const HeroConfig* HeroesConfigs::GetHeroConfig(std::string_view heroName) const {
  for (const HeroConfig& config : configs) {
    if (config.heroName == heroName) return &config;
  }
  return nullptr;
}

// Only damage and health grow with the level. With baseDamage 10 and levelDamages {1, 2, 3}, level
// 2 gives 10 + 1 + 2 = 13.
HeroesConfigs::HeroStats HeroesConfigs::GetHeroStats(std::string_view heroName, int level) const {
  const HeroConfig* config = GetHeroConfig(heroName);
  if (!config) {
    engine::Log::Error("GetHeroStats: no hero named \"" + std::string(heroName) + "\"");
    return {};
  }
  return {config->baseDamage + LevelSum(levelDamages, level), config->baseHealth + LevelSum(levelHealths, level),
          config->baseDefence, config->baseCritChance};
}

float HeroesConfigs::LevelSum(const std::vector<float>& table, int level) {
  if (level <= 0) return 0.0f;
  float sum = 0.0f;
  // For the table {5, 10, 20}, level 2 is inside and gives 5 + 10 = 15, while level 3 equals the
  // size and gives 3 * 20 = 60. back() needs a table that is not empty.
  const bool inside = static_cast<std::size_t>(level) < table.size();
  for (int i = 0; i < level; ++i) sum += inside ? table[static_cast<std::size_t>(i)] : table.back();
  return sum;
}

void HeroesConfigs::AfterRead(const engine::DataReader& reader) const {
  // Below 1, the range 0 .. maxPowerLevel - 1 would be empty and HeroRecord::Parse would refuse
  // every level.
  if (maxPowerLevel < 1) reader.Fail("maxPowerLevel", "needs at least one level");
  if (maxPerkLevel < 1) reader.Fail("maxPerkLevel", "needs at least one level");
  for (const auto& [name, table] : {std::pair{"levelsTable", &levelsTable}, std::pair{"perksLevelTable", &perksLevelTable}}) {
    if (table->empty()) reader.Fail(name, "needs at least one cost");
    for (int cost : *table) {
      if (cost <= 0) reader.Fail(name, "costs must be positive");
    }
  }
  if (levelHealths.empty()) reader.Fail("levelHealths", "needs at least one entry");
  if (levelDamages.empty()) reader.Fail("levelDamages", "needs at least one entry");
  if (configs.empty()) reader.Fail("configs", "needs the default hero");
  std::set<std::string> names;
  for (const HeroConfig& config : configs) {
    // GetHeroConfig returns the first match, so a second hero of the same name could not be
    // reached.
    if (!names.insert(config.heroName).second) reader.Fail("configs", "two heroes are named " + config.heroName);
  }
}

}  // namespace player
