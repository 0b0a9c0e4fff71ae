#pragma once
#include <vector>

#include "src/core/data/stored/MobsWave.h"

namespace core {

// The alternative waves of one mob kind in a spawn list.
struct MobsWaves {
  std::vector<MobsWave> mobsWaves;

  static MobsWaves FromData(const engine::DataReader& reader);
};

}  // namespace core
