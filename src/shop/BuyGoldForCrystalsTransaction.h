#pragma once
#include <functional>

namespace shop {

// Gold bought for crystals, bought crystals spent first; "Crystals", "CrystalsEarned" and "Gold"
// in one batch. The gold slot tests the balance first and then flies the stored gold.
class BuyGoldForCrystalsTransaction {
 public:
  using Success = std::function<void(int gold, int earnedSpent, int buyedSpent)>;
  using Failure = std::function<void()>;

  BuyGoldForCrystalsTransaction(int crystals, int gold, Failure onTransactionFail, Success onTransactionSuccess);
  void StartTransaction();

 private:
  int crystals_;
  int gold_;
  Failure onTransactionFail_;
  Success onTransactionSuccess_;
};

}  // namespace shop
