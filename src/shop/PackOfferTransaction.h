#pragma once
#include <functional>
#include <string>

#include "src/shop/PackRoll.h"
#include "src/shop/PurchaseTransaction.h"

namespace shop {

// The offers that sell a pack of rewards in the store (miner, progress, special and chapter packs):
// a slot-holding offer transaction that rolls its pack before the store is asked, so a pack that
// cannot be built is never paid for, and on the store's success writes one prepared batch, adds the
// items and heroes it stored, and calls back.
class PackOfferTransaction : public PurchaseTransaction {
 public:
  using Failure = std::function<void()>;

 protected:
  explicit PackOfferTransaction(Failure onTransactionFailure);

  // The slot held and the owned items loaded; otherwise fails and returns false.
  bool CanStart(const std::string& who);
  // Asks the store for pack at the tier; on success writes the prepared batch (with "itemResource"
  // when withIngots), runs succeed (which calls the caller back), then finishes.
  void Sell(const std::string& pack, SpecialOfferType tier, bool withIngots, std::function<void()> succeed);
  // The same for a product of its own id and price text.
  void SellProduct(const std::string& productId, const std::string& priceText, bool withIngots,
                   std::function<void()> succeed);
  void Fail();
  // Drops the failure callback once the success road is taken.
  void ClearFailure() { onTransactionFailure_ = {}; }

  PackRoll roll_;

 private:
  std::function<void()> Grant(bool withIngots, std::function<void()> succeed);

  Failure onTransactionFailure_;
};

}  // namespace shop
