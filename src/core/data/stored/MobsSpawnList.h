#pragma once
#include <string>
#include <vector>

#include "src/core/data/stored/MobSpawnData.h"

namespace core {

// The mob kinds a spawn area may bring, with their waves and numbers.
struct MobsSpawnList {
  std::string name;
  std::vector<MobSpawnData> mobs;

  static MobsSpawnList FromData(const engine::DataReader& reader);
};

}  // namespace core
