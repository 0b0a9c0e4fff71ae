#pragma once
#include <vector>

#include "src/progression/battlepass/BPRewardContent.h"
#include "src/progression/battlepass/BRDate.h"

namespace progression {

// One season of the battle pass document: current from its start day up to, not including, its end day.
struct BPSeason {
  int seasonNumber = 1;
  int rewardCrystalsCost = 30;
  BRDate startDate;
  BRDate endDate;
  std::vector<BPRewardContent> rewards;  // tier order
};

}  // namespace progression
