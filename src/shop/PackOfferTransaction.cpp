/*
 * Carries a pack sale from the claimed slot to the caller's callback. Derived classes fill roll_
 * after CanStart and then call Sell or SellProduct; both pass the store the same grant step and
 * Fail as the two possible answers.
 */
#include "src/shop/PackOfferTransaction.h"

#include <utility>

namespace shop {

PackOfferTransaction::PackOfferTransaction(Failure onTransactionFailure)
    : onTransactionFailure_(std::move(onTransactionFailure)) {
  ClaimSlot();
}

bool PackOfferTransaction::CanStart(const std::string& who) {
  if (HoldsSlot() && PackRoll::OwnedItemsReady(who)) return true;
  Fail();
  return false;
}

// Nothing is granted by this call: it builds the function that the store's success runs later.
std::function<void()> PackOfferTransaction::Grant(bool withIngots, std::function<void()> succeed) {
  return [this, withIngots, succeed = std::move(succeed)] {
    // A failed device save keeps the values cached and queued: the grant stands.
    roll_.AddPreparedBatch(keys_, values_, withIngots);
    WriteBatch();
    // The batch already holds the owned list plus the new records, so joining the items earlier
    // would save them twice.
    roll_.AddPreparedToOwned();
    ClearFailure();
    RunThenFinish(succeed);
  };
}

void PackOfferTransaction::Sell(const std::string& pack, SpecialOfferType tier, bool withIngots,
                                std::function<void()> succeed) {
  BuyTier(pack, tier, Grant(withIngots, std::move(succeed)), [this] { Fail(); });
}

void PackOfferTransaction::SellProduct(const std::string& productId, const std::string& priceText, bool withIngots,
                                       std::function<void()> succeed) {
  BuyProduct(productId, priceText, Grant(withIngots, std::move(succeed)), [this] { Fail(); });
}

// If another transaction holds the slot, the failure callback still runs, but that holder's slot
// and wait panel stay untouched.
void PackOfferTransaction::Fail() {
  const Failure failure = std::move(onTransactionFailure_);
  RunThenFinish([&] {
    if (failure) failure();
  });
}

}  // namespace shop
