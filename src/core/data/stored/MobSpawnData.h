#pragma once
#include <optional>
#include <string>

#include "src/core/data/MobSpawnConfig.h"
#include "src/core/data/stored/MobsWaves.h"

namespace core {

// One mob kind of a spawn list.
struct MobSpawnData {
  bool canSpawn = true;
  std::string mobPrefab;                // template name
  std::optional<MobsWaves> wave;        // none: the kind has no waves
  std::optional<MobSpawnConfig> config; // none keeps the template's own numbers

  static MobSpawnData FromData(const engine::DataReader& reader);
};

}  // namespace core
