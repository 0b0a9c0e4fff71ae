#pragma once
#include <string>

#include "src/core/data/RewardEnums.h"

namespace items {

// A premium reward of a world's rewards: what kind, and the chest, hero, skin or item it names.
struct Reward {
  core::RewardType rewardType = core::RewardType::gold;
  std::string chest;
  std::string heroName;
  std::string skinName;
  std::string item;
  int count = 0;
};

}  // namespace items
