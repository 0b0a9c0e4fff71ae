/*
 * Sets up a rewards pack that is sold as its own store product, leaving the purchase and the grant
 * to the base class.
 */
#include "src/shop/MinerPackTransaction.h"

#include <utility>

namespace shop {

MinerPackTransaction::MinerPackTransaction(std::string productId, std::string priceText,
                                           std::vector<items::Reward> rewards, Failure onTransactionFailure,
                                           Success onTransactionSuccess)
    : RewardsPackOfferTransaction({"miner_pack", "BuyMinerPack", "buy_miner_pack"}, productId, std::move(rewards),
                                  SpecialOfferType{}, std::move(onTransactionFailure), std::move(onTransactionSuccess)) {
  // productId is moved only here, since the base constructor above also needs it.
  SellAsProduct(std::move(productId), std::move(priceText));
}

}  // namespace shop
