#pragma once
#include <optional>
#include <string>

#include "engine/FieldTable.h"
#include "src/core/data/MobSpawnConfig.h"

namespace engine {
class DataReader;
}

namespace mobs {

// Mobs of one template spawned one after another within a pack.
struct MobGroup {
  float spawnTime = 1.0f;  // seconds after each of its mobs
  std::string prefab;      // mob template name
  std::optional<core::MobSpawnConfig> config;  // none keeps the template's own numbers
  int count = 0;
  int level = 0;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("spawnTime", &MobGroup::spawnTime),
        engine::Req("prefab", &MobGroup::prefab),
        engine::Opt("config", &MobGroup::config),
        engine::Req("count", &MobGroup::count),
        engine::Opt("level", &MobGroup::level),
    };
  }
  // Fails the file on values the game cannot use.
  void AfterRead(const engine::DataReader& reader) const;
};

}  // namespace mobs
