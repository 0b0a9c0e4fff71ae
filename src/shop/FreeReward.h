#pragma once
#include <string>

#include "src/core/data/RewardEnums.h"

namespace core {

class Item;

// One reward the shop's free-reward slot may offer.
struct FreeReward {
  RewardType rewardType = RewardType::gold;
  const core::Item* item = nullptr;
  int count = 0;
  std::string rewardName;

  static FreeReward FromData(const engine::DataReader& reader);
};

}  // namespace core
