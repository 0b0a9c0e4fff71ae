#pragma once
#include <vector>

#include "src/items/Reward.h"

namespace engine {
class DataReader;
}

namespace shop {

// The authored week of daily rewards (data/rewards/DailyRewards.json): seven entries, day 1
// first, each a chest or a hero.
struct DailyRewardsData {
  static constexpr int kDays = 7;

  std::vector<items::Reward> rewards;

  static const DailyRewardsData& Get();
  // Fails the file on a week not of seven days, an unknown chest or a reward of another kind.
  static DailyRewardsData FromData(const engine::DataReader& reader);
};

}  // namespace shop
