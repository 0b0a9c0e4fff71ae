#include "src/shop/BuyProgressPassTransaction.h"

#include <utility>

#include "src/progression/progresspass/PremiumProgressDocument.h"

namespace shop {

BuyProgressPassTransaction::BuyProgressPassTransaction(Callback onTransactionFailure, Callback onTransactionSuccess)
    : PassTransaction(std::move(onTransactionFailure), std::move(onTransactionSuccess)) {}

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
        Succeed();
      },
      [this] { Fail(); });
}

}  // namespace shop
