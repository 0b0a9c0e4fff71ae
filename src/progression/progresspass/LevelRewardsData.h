#pragma once
#include <vector>

#include "src/progression/progresspass/LevelRewardData.h"

namespace progression {

// One world's entries of the progress pass track, in reward order.
struct LevelRewardsData {
  std::vector<LevelRewardData> rewardsData;
};

}  // namespace progression
