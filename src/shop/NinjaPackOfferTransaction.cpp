/*
 * Supplies the product and analytics names of the ninja pack to the shared hero pack transaction.
 */
#include "src/shop/NinjaPackOfferTransaction.h"

#include <utility>

namespace shop {

// Success comes before failure here, as HeroPackOfferTransaction expects; that class swaps them
// for its own base.
NinjaPackOfferTransaction::NinjaPackOfferTransaction(offers::NinjaPackOfferConfig offerConfig,
                                                     const player::HeroConfig& heroConfig,
                                                     Callback onTransactionSuccess, Callback onTransactionFailure)
    : HeroPackOfferTransaction({"ninja_pack", "ninja_pack", "BuyHeroOffer", "buy_hero_offer"}, offerConfig, heroConfig,
                               std::move(onTransactionSuccess), std::move(onTransactionFailure)) {}

}  // namespace shop
