#pragma once
#include <optional>
#include <string>

#include "engine/FieldTable.h"
#include "src/core/data/MobSpawnConfig.h"
#include "src/core/data/stored/MobsWaves.h"

namespace core {

// One mob kind of a spawn list.
struct MobSpawnData {
  bool canSpawn = true;
  std::string mobPrefab;                // template name
  std::optional<MobsWaves> wave;        // none: the kind has no waves
  std::optional<MobSpawnConfig> config; // none keeps the template's own numbers

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("canSpawn", &MobSpawnData::canSpawn),
        engine::Req("mobPrefab", &MobSpawnData::mobPrefab),
        engine::Opt("wave", &MobSpawnData::wave),
        engine::Opt("config", &MobSpawnData::config),
    };
  }
};

}  // namespace core
