#include "src/shop/BuyProgressPassTransaction.h"

#include <utility>

#include "src/progression/progresspass/PremiumProgressDocument.h"

namespace shop {

BuyProgressPassTransaction::BuyProgressPassTransaction(Callback onTransactionFailure, Callback onTransactionSuccess)
    : onTransactionFailure_(std::move(onTransactionFailure)), onTransactionSuccess_(std::move(onTransactionSuccess)) {
  ClaimSlot();
}

void BuyProgressPassTransaction::StartTransaction() {
  if (!HoldsSlot()) {
    Fail();
    return;
  }
  BuyProduct(
      kProductId, kPrice,
      [this] {
        // A purchase made again keeps what the earlier one collected.
        progression::PremiumProgressDocument premium = progression::PremiumProgressDocument::Stored();
        premium.isPremium = true;
        Add(progression::PremiumProgressDocument::key, premium.Write());
        WriteBatch();
        const Callback success = std::move(onTransactionSuccess_);
        onTransactionFailure_ = {};
        RunThenFinish([&] {
          if (success) success();
        });
      },
      [this] { Fail(); });
}

void BuyProgressPassTransaction::Fail() {
  const Callback failure = std::move(onTransactionFailure_);
  onTransactionSuccess_ = {};
  RunThenFinish([&] {
    if (failure) failure();
  });
}

}  // namespace shop
