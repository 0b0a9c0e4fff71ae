#pragma once
#include "src/shop/HeroPackOfferTransaction.h"

namespace shop {

// The ninja copies pack: a hero pack reported as "BuyHeroCopiesOffer".
class NinjaCopiesPackOfferTransaction final : public HeroPackOfferTransaction {
 public:
  NinjaCopiesPackOfferTransaction(offers::NinjaPackOfferConfig offerConfig, const player::HeroConfig& heroConfig,
                                  Callback onTransactionSuccess, Callback onTransactionFailure);
};

}  // namespace shop
