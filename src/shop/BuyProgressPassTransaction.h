#pragma once
#include <functional>

#include "src/shop/PurchaseTransaction.h"

namespace shop {

// The premium progress pass bought in the store ("premium_progress_pass"). The success stores the
// premium document as premium, keeping the premium rewards already collected, then calls back.
class BuyProgressPassTransaction final : public PurchaseTransaction {
 public:
  static constexpr const char* kProductId = "premium_progress_pass";
  static constexpr const char* kPrice = "4.99";
  using Callback = std::function<void()>;

  BuyProgressPassTransaction(Callback onTransactionFailure, Callback onTransactionSuccess);

  // Without the slot, fails at once.
  void StartTransaction();

 private:
  void Fail();

  Callback onTransactionFailure_;
  Callback onTransactionSuccess_;
};

}  // namespace shop
