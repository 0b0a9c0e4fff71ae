#pragma once
#include <vector>

#include "src/core/data/MobGroup.h"

namespace mobs {

// One pack of a room's or a wave's fight: its groups spawn one after another.
struct MobPacks {
  // Seconds before the pack's first mob. A later pack with a wait above 0 starts once the previous
  // one has placed its last mob, otherwise once the previous one is cleared.
  float spawnTime = 0.0f;
  std::vector<MobGroup> pack;

  static MobPacks FromData(const engine::DataReader& reader);
};

}  // namespace mobs
