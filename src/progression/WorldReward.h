#pragma once
#include <vector>

#include "src/core/data/ProgressReward.h"
#include "src/items/Reward.h"

namespace core {

// One world's progress tasks in order, and their premium counterparts.
struct WorldReward {
  std::vector<ProgressReward> rewards;
  std::vector<items::Reward> premiumRewards;  // paired with rewards by index

  static WorldReward FromData(const engine::DataReader& reader);
};

}  // namespace core
