#pragma once
#include "src/shop/HeroPackOfferTransaction.h"

namespace shop {

// The ninja pack: a hero pack reported as "BuyHeroOffer".
class NinjaPackOfferTransaction final : public HeroPackOfferTransaction {
 public:
  NinjaPackOfferTransaction(offers::NinjaPackOfferConfig offerConfig, const player::HeroConfig& heroConfig,
                            Callback onTransactionSuccess, Callback onTransactionFailure);
};

}  // namespace shop
