#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "src/shop/ChestReward.h"
#include "src/shop/PurchaseTransaction.h"

namespace core {
struct Chest;
}
namespace items {
struct ItemData;
}

namespace shop {

// A chest bought for crystals, bought crystals spent first: one roll, its gold, one owned item per
// copy shown (an entry's count of them) and its heroes, written in one batch "Crystals",
// "CrystalsEarned", "Gold", "Items", then a key per hero. It takes no active slot; the chest shop tests the balance first.
class BuyChestTransaction final : public PurchaseTransaction {
 public:
  struct Result {
    const core::Chest* chest = nullptr;
    std::vector<std::pair<const core::Chest*, ChestReward>> rewards;
    int earnedSpent = 0;
    int buyedSpent = 0;
  };
  using Success = std::function<void(const Result&)>;

  BuyChestTransaction(const core::Chest& chest, int crystals, Success onTransactionSuccess);

  // A roll that cannot complete writes nothing and calls nothing; a failed write takes the new
  // items out of the owned list again. Either way the counters are refreshed after the write.
  void StartTransaction();

 private:
  const core::Chest& chest_;
  int crystals_;
  Success onTransactionSuccess_;
  std::vector<int> newItems_;
};

}  // namespace shop
