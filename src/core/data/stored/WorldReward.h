#pragma once
#include <vector>

#include "src/core/data/ProgressReward.h"

namespace core {

// One world's progress tasks in order.
struct WorldReward {
  std::vector<ProgressReward> rewards;

  static WorldReward FromData(const engine::DataReader& reader);
};

}  // namespace core
