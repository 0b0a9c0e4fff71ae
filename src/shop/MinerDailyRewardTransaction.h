#pragma once
#include <functional>
#include <vector>

#include "src/items/Reward.h"
#include "src/shop/RewardData.h"

namespace shop {

// The miner board's daily gift, free: "Gold", "Crystals", "itemResource", "Items", a key per hero
// and last "BuyMinerPack", the record of the values before the gift, in one batch. New items join
// the owned list at once.
class MinerDailyRewardTransaction {
 public:
  using Success = std::function<void(const std::vector<RewardData>& rewardsData)>;
  using Failure = std::function<void()>;

  MinerDailyRewardTransaction(std::vector<items::Reward> pack, Failure onFail, Success onSuccess);

  // A gift that cannot be built (unknown chest, a roll that cannot complete, items not loaded)
  // grants nothing and calls onFail.
  void StartTransaction();

 private:
  std::vector<items::Reward> pack_;
  Failure onFail_;
  Success onSuccess_;
};

}  // namespace shop
