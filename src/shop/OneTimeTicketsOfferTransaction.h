#pragma once
#include <functional>

#include "src/shop/PurchaseTransaction.h"

namespace shop {

// A game event's one-time tickets offer bought in the store, without the active slot: the event's
// record "heroicPass_<number>" marked bought with the pass's 800 points added (also in memory),
// written through the store's queue so it is never lost, then the event server's small energy
// purchase, sent again until accepted; the success waits for that acceptance.
class OneTimeTicketsOfferTransaction final : public PurchaseTransaction {
 public:
  static constexpr const char* kProductPack = "tickets_offer";
  using Callback = std::function<void()>;

  OneTimeTicketsOfferTransaction(SpecialOfferType tier, Callback onTransactionFailure, Callback onTransactionSuccess);

  // Without a current event fails at once.
  void StartTransaction();

 private:
  void SetOfferAsBought();
  void TryToSetGoldTickets();
  void Fail();

  SpecialOfferType tier_;
  Callback onTransactionFailure_;
  Callback onTransactionSuccess_;
};

}  // namespace shop
