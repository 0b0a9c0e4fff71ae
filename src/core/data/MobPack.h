#pragma once
#include <string>
#include <vector>

#include "src/core/data/MobGroup.h"

namespace mobs {

// One pack of a scripted wave.
struct MobPack {
  float spawnTime = 0.0f;  // seconds waited before the pack
  std::string spawnPoint;  // name of the scene object that places the pack; empty: the spawner's own place
  std::vector<MobGroup> groups;

  static MobPack FromData(const engine::DataReader& reader);
};

}  // namespace mobs
