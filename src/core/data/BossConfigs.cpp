/*
 * Builds the boss configurations from their data file and finds them by boss name. FromData asks
 * Create for an object of the class each entry names, fills the base fields, then hands the
 * optional stats record to the object's own ReadStats. Create works from a table of class names
 * and factory functions, so a new configuration class needs a row there before data can name it.
 */
#include "src/core/data/BossConfigs.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/DataAssets.h"
#include "src/core/data/CoboldBoss2Config.h"
#include "src/core/data/CoboldBossConfig.h"
#include "src/core/data/CrabBoss2Config.h"
#include "src/core/data/CrabBossConfig.h"
#include "src/core/data/GhostBoss2Config.h"
#include "src/core/data/GhostBoss3Config.h"
#include "src/core/data/GhostBossConfig.h"
#include "src/core/data/GolemBoss2Config.h"
#include "src/core/data/GolemBossConfig.h"
#include "src/core/data/GolemBossOneHandConfig.h"
#include "src/core/data/MushroomBoss2Config.h"
#include "src/core/data/MushroomBossConfig.h"
#include "src/core/data/SpiderBoss2Config.h"
#include "src/core/data/SpiderBossConfig.h"
#include "src/core/data/WaspBoss2Config.h"
#include "src/core/data/WaspBossConfig.h"

namespace core {

namespace {
// The lambda captures nothing, so it converts to a plain function pointer; each row then needs
// only a name and an address. The object is deleted through BossConfig's virtual destructor.
template <class T>
std::pair<std::string_view, std::unique_ptr<BossConfig> (*)()> BossClass(std::string_view name) {
  return {name, [] { return std::unique_ptr<BossConfig>(std::make_unique<T>()); }};
}
}  // namespace

std::unique_ptr<BossConfig> BossConfigs::Create(std::string_view className) {
  // Built once, on the first call. The base class is listed too, for a boss that needs only health
  // and damage; its ReadStats ignores a stats record.
  static const std::pair<std::string_view, std::unique_ptr<BossConfig> (*)()> kBossClasses[] = {
      BossClass<BossConfig>("BossConfig"),
      BossClass<CoboldBossConfig>("CoboldBossConfig"),
      BossClass<CoboldBoss2Config>("CoboldBoss2Config"),
      BossClass<CrabBossConfig>("CrabBossConfig"),
      BossClass<CrabBoss2Config>("CrabBoss2Config"),
      BossClass<GhostBossConfig>("GhostBossConfig"),
      BossClass<GhostBoss2Config>("GhostBoss2Config"),
      BossClass<GhostBoss3Config>("GhostBoss3Config"),
      BossClass<GolemBossConfig>("GolemBossConfig"),
      BossClass<GolemBoss2Config>("GolemBoss2Config"),
      BossClass<GolemBossOneHandConfig>("GolemBossOneHandConfig"),
      BossClass<MushroomBossConfig>("MushroomBossConfig"),
      BossClass<MushroomBoss2Config>("MushroomBoss2Config"),
      BossClass<SpiderBossConfig>("SpiderBossConfig"),
      BossClass<SpiderBoss2Config>("SpiderBoss2Config"),
      BossClass<WaspBossConfig>("WaspBossConfig"),
      BossClass<WaspBoss2Config>("WaspBoss2Config"),
  };
  for (const auto& [name, make] : kBossClasses) {
    if (name == className) return make();
  }
  return nullptr;
}

const BossConfigs& BossConfigs::Get() { return engine::DataAssets::Load<BossConfigs>("bosses/BossConfigs.json"); }

BossConfigs BossConfigs::FromData(const engine::DataReader& reader) {
  BossConfigs result;
  const engine::DataReader list = reader.Child("configs");
  for (std::size_t i = 0; i < list.size(); ++i) {
    const engine::DataReader entry = list.At(i);
    std::unique_ptr<BossConfig> config = Create(entry.Required<std::string>("class"));
    // Must stop the reading here, since the next line dereferences config.
    if (!config) entry.Fail("class", "not a boss configuration class");
    config->name = entry.Required<std::string>("name");
    // Checked before the push, so an entry cannot meet itself. Names must be unique because Find
    // returns the first match and would hide a later one.
    if (result.Find(config->name)) entry.Fail("name", "another boss has this name");
    config->health = entry.Optional("health", 0);
    config->damage = entry.Optional("damage", 0);
    // Virtual call: the class chosen by Create decides which stats are read. Without the record,
    // the class keeps its defaults.
    if (entry.Has("stats")) config->ReadStats(entry.Child("stats"));
    result.configs_.push_back(std::move(config));
  }
  return result;
}

// A linear search with an exact, case-sensitive match. The collection keeps ownership of the
// configuration returned.
const BossConfig* BossConfigs::Find(std::string_view bossName) const {
  for (const auto& config : configs_) {
    if (config->name == bossName) return config.get();
  }
  return nullptr;
}

}  // namespace core
