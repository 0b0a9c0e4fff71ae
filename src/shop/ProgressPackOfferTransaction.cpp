/*
 * Hands three fixed strings, the product first and then the two event names, to
 * RewardsPackOfferTransaction together with the caller's pack, tier and callbacks; it adds no step
 * of its own to the sale.
 */
#include "src/shop/ProgressPackOfferTransaction.h"

#include <utility>

namespace shop {

ProgressPackOfferTransaction::ProgressPackOfferTransaction(std::string packName, std::vector<items::Reward> rewards,
                                                           SpecialOfferType tier, Failure onTransactionFailure,
                                                           Success onTransactionSuccess)
    : RewardsPackOfferTransaction({"progress_pack", "BuyProgressPackOffer", "buy_progress_pack_offer"},
                                  std::move(packName), std::move(rewards), tier, std::move(onTransactionFailure),
                                  std::move(onTransactionSuccess)) {}

}  // namespace shop
