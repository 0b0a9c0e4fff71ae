#pragma once
#include <vector>

#include "src/shop/FreeReward.h"

namespace core {

// The free rewards (data/rewards/FreeRewardTable.json); the one on offer is kept under
// "FreeRewardIndex" in the account's store.
class FreeRewardTable {
 public:
  static const FreeRewardTable& Get();
  static FreeRewardTable FromData(const engine::DataReader& reader);
  explicit FreeRewardTable(std::vector<FreeReward> freeRewards) : freeRewards(std::move(freeRewards)) {}

  std::vector<FreeReward> freeRewards;  // never empty once loaded

  // Draws uniformly, stores the index and answers that entry.
  const FreeReward& GetRandomReward() const;
  // nullptr before any draw and when the stored index is not a position of the list.
  const FreeReward* GetCurrentReward() const;
};

}  // namespace core
