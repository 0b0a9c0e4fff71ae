#pragma once
#include "src/progression/battlepass/BPReward.h"

namespace progression {

// One tier of a pass track: the tokens that reach it from the tier before, and its two rewards.
struct BPRewardContent {
  int tokensCost = 0;
  BPReward freeReward;
  BPReward battlepassReward;  // premium
};

}  // namespace progression
