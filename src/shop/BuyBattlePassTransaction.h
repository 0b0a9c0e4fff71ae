#pragma once
#include <functional>

#include "src/shop/PurchaseTransaction.h"

namespace shop {

// The premium of the active pass bought in the store: "explorerpass" while the explorer pass is
// the active pass, else "battlepass". The success writes the pass's premium key, then calls back.
class BuyBattlePassTransaction final : public PurchaseTransaction {
 public:
  static constexpr const char* kBattlePassProductId = "battlepass";
  static constexpr const char* kExplorerPassProductId = "explorerpass";
  static constexpr const char* kPrice = "9.99";
  using Callback = std::function<void()>;

  BuyBattlePassTransaction(Callback onTransactionFailure, Callback onTransactionSuccess);

  // Without the slot, fails at once.
  void StartTransaction();

 private:
  void Fail();

  Callback onTransactionFailure_;
  Callback onTransactionSuccess_;
};

}  // namespace shop
