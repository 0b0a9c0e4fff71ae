#pragma once
#include <optional>
#include <string>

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

  static MobGroup FromData(const engine::DataReader& reader);
};

}  // namespace mobs
