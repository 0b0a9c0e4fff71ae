#pragma once
#include "src/shop/StoreOfferTransaction.h"

namespace shop {

// The current game event's heroic pass, bought in the store: a slot-holding offer transaction
// whose grant, the pass record active with the pass's points added, follows the store's success.
class BuyHeroicPassTransaction final : public StoreOfferTransaction {
 public:
  static constexpr const char* kProductId = "heroic_pass";
  static constexpr const char* kPrice = "4.99";
  BuyHeroicPassTransaction(Callback onTransactionFailure, Callback onTransactionSuccess);

  // Without the slot or without a current event, fails at once.
  void StartTransaction();
};

}  // namespace shop
