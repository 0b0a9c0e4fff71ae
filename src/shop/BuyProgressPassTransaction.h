#pragma once
#include "src/shop/StoreOfferTransaction.h"

namespace shop {

// The premium progress pass bought in the store ("premium_progress_pass"). The success stores the
// premium document as premium, keeping the premium rewards already collected, then calls back.
class BuyProgressPassTransaction final : public StoreOfferTransaction {
 public:
  static constexpr const char* kProductId = "premium_progress_pass";
  static constexpr const char* kPrice = "4.99";
  BuyProgressPassTransaction(Callback onTransactionFailure, Callback onTransactionSuccess);

  // Without the slot, fails at once.
  void StartTransaction();
};

}  // namespace shop
