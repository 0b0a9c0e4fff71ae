#pragma once
#include "src/shop/SpecialOfferType.h"
#include "src/shop/StoreOfferTransaction.h"

namespace player {
struct HeroConfig;
}

namespace shop {

// The hero unlock offer bought in the store: the hero joins the roster with 0 points (an owned
// hero's record is written unchanged) in a one-key batch.
class HeroUnlockOfferTransaction final : public StoreOfferTransaction {
 public:
  HeroUnlockOfferTransaction(const player::HeroConfig& heroConfig, SpecialOfferType tier, Callback onTransactionSuccess,
                             Callback onTransactionFailure);

  // Without the slot or the roster, fails at once.
  void StartTransaction();

 private:
  const player::HeroConfig& heroConfig_;
  SpecialOfferType tier_;
};

}  // namespace shop
