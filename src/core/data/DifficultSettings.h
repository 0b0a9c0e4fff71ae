#pragma once
#include <vector>

#include "src/core/data/MapDifficultSettings.h"

namespace core {

// One variant of the mobs A/B test: one entry per world, in world order.
struct DifficultSettings {
  std::vector<MapDifficultSettings> mapsConfigs;
};

}  // namespace core
