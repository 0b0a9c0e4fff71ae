#pragma once
#include "src/progression/progresspass/LevelRewardState.h"
#include "src/progression/progresspass/PremiumRewardData.h"

namespace core {
struct ProgressReward;
}

namespace progression {

// One entry of the progress pass track.
struct LevelRewardData {
  const core::ProgressReward* reward = nullptr;  // the rewards table's
  PremiumRewardData premiumReward;
  LevelRewardState state = LevelRewardState::notReached;
};

}  // namespace progression
