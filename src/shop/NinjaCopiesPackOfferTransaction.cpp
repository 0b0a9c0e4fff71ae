/*
 * Supplies the names that make a hero pack the copies pack; the checks, purchase and grant are the
 * base's.
 */
#include "src/shop/NinjaCopiesPackOfferTransaction.h"

#include <utility>

namespace shop {

// The first name starts the store product, which the base completes with an underscore and the
// hero's name.
NinjaCopiesPackOfferTransaction::NinjaCopiesPackOfferTransaction(offers::NinjaPackOfferConfig offerConfig,
                                                                 const player::HeroConfig& heroConfig,
                                                                 Callback onTransactionSuccess,
                                                                 Callback onTransactionFailure)
    : HeroPackOfferTransaction(
          {"ninja_copies_pack", "ninja_copies_pack", "BuyHeroCopiesOffer", "buy_hero_copies_offer"}, offerConfig,
          heroConfig, std::move(onTransactionSuccess), std::move(onTransactionFailure)) {}

}  // namespace shop
