#pragma once
#include "src/shop/SpecialOfferType.h"
#include "src/shop/StoreOfferTransaction.h"

namespace player {
struct HeroConfig;
}

namespace shop {

// The hero upgrade offer bought in the store: the owned hero's power level becomes level, in a
// one-key batch of his record.
class HeroUpgradeOfferTransaction final : public StoreOfferTransaction {
 public:
  HeroUpgradeOfferTransaction(const player::HeroConfig& heroConfig, int level, SpecialOfferType tier,
                              Callback onTransactionSuccess, Callback onTransactionFailure);

  // Without the slot, for a hero not owned or a level outside the hero's levels, fails at once.
  void StartTransaction();

 private:
  const player::HeroConfig& heroConfig_;
  int level_;
  SpecialOfferType tier_;
};

}  // namespace shop
