#pragma once
#include "src/shop/StoreOfferTransaction.h"

namespace shop {

// The premium of the active pass bought in the store: "explorerpass" while the explorer pass is
// the active pass, else "battlepass". The success writes the pass's premium key, then calls back.
class BuyBattlePassTransaction final : public StoreOfferTransaction {
 public:
  static constexpr const char* kBattlePassProductId = "battlepass";
  static constexpr const char* kExplorerPassProductId = "explorerpass";
  static constexpr const char* kPrice = "9.99";
  BuyBattlePassTransaction(Callback onTransactionFailure, Callback onTransactionSuccess);

  // Without the slot, fails at once.
  void StartTransaction();
};

}  // namespace shop
