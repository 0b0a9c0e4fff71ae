/*
 * Reads the per-mob configurations into a list searched by exact name, and checks each one's
 * health.
 */
#include "src/core/data/MobSpawnConfigs.h"

#include "engine/DataAssets.h"

namespace core {

void MobSpawnConfig::AfterRead(const engine::DataReader& reader) const {
  // The default of 0 fails; 1 is the lowest accepted health.
  if (health < 1) reader.Fail("health", "a mob has some health");
}

const MobSpawnConfigs& MobSpawnConfigs::Get() {
  return engine::DataAssets::Load<MobSpawnConfigs>("mobs/MobSpawnConfigs.json");
}

MobSpawnConfigs MobSpawnConfigs::FromData(const engine::DataReader& reader) {
  MobSpawnConfigs result;
  const engine::DataReader list = reader.Child("configs");
  for (std::size_t i = 0; i < list.size(); ++i) {
    const engine::DataReader entry = list.At(i);
    std::string mob = entry.Required<std::string>("mob");
    // Find returns the first match, so a second entry for a mob could never be reached. The check
    // precedes the move that empties mob.
    if (result.Find(mob)) entry.Fail("mob", "another configuration has this mob");
    result.configs_.emplace_back(std::move(mob), entry.Child("config").As<MobSpawnConfig>());
  }
  return result;
}

const MobSpawnConfig* MobSpawnConfigs::Find(std::string_view mob) const {
  for (const auto& [name, config] : configs_) {
    if (name == mob) return &config;
  }
  return nullptr;
}

}  // namespace core
