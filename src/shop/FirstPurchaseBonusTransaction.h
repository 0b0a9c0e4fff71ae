#pragma once
#include <functional>
#include <vector>

#include "src/items/Reward.h"
#include "src/shop/RewardData.h"

namespace shop {

// The first-purchase bonus's rewards, free: one batch of only the parts granted ("Gold",
// "Crystals", "itemResource", "Items", then a key per hero); new items join the owned list at once.
class FirstPurchaseBonusTransaction {
 public:
  using Success = std::function<void(const std::vector<RewardData>& rewardsData)>;
  using Failure = std::function<void()>;

  FirstPurchaseBonusTransaction(std::vector<items::Reward> rewards, Failure onTransactionFail,
                                Success onTransactionSuccess);

  // A reward that cannot be built (unknown chest, a roll that cannot complete, items not loaded)
  // grants nothing and calls the failure.
  void StartTransaction();

 private:
  std::vector<items::Reward> rewards_;
  Failure onTransactionFail_;
  Success onTransactionSuccess_;
};

}  // namespace shop
