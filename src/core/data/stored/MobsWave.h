#pragma once
#include <vector>

#include "src/core/data/MobPacks.h"

namespace core {

// One wave of a spawn area: its packs in order.
struct MobsWave {
  std::vector<mobs::MobPacks> packsGroup;

  static MobsWave FromData(const engine::DataReader& reader);
};

}  // namespace core
