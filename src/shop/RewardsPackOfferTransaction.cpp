/*
 * Rolls the pack's rewards into concrete entries first and then starts the sale, so a pack that
 * cannot be rolled fails before the store is asked for anything. The rolled entries stay in the
 * transaction until the sale succeeds, when they go to the success callback.
 */
#include "src/shop/RewardsPackOfferTransaction.h"

#include <utility>

#include "src/backend/services/GameAnalytics.h"

namespace shop {

RewardsPackOfferTransaction::RewardsPackOfferTransaction(Kind kind, std::string packName,
                                                         std::vector<items::Reward> rewards, SpecialOfferType tier,
                                                         Failure onTransactionFailure, Success onTransactionSuccess)
    : PackOfferTransaction(std::move(onTransactionFailure)),
      kind_(kind),
      packName_(std::move(packName)),
      rewards_(std::move(rewards)),
      tier_(tier),
      onTransactionSuccess_(std::move(onTransactionSuccess)) {}

void RewardsPackOfferTransaction::StartTransaction() {
  if (!CanStart(kind_.eventName)) return;
  if (!roll_.Walk(rewards_, rewardsData_)) {
    Fail();
    return;
  }
  auto succeed = [this] {
    // Everything needed after the callback is copied or moved to locals first: the callback may
    // let go of this transaction, and the event is then sent without touching its members.
    const Success success = std::move(onTransactionSuccess_);
    const Kind kind = kind_;
    const std::string packName = packName_;
    if (success) success(rewardsData_);
    backend::GameAnalytics::SendEvent(kind.eventName, kind.altName, packName, true);
  };
  // The id stays empty unless SellAsProduct was called before the start.
  if (productId_.empty()) {
    Sell(kind_.product, tier_, true, std::move(succeed));
  } else {
    SellProduct(productId_, priceText_, true, std::move(succeed));
  }
}

void RewardsPackOfferTransaction::SellAsProduct(std::string productId, std::string priceText) {
  productId_ = std::move(productId);
  priceText_ = std::move(priceText);
}

}  // namespace shop
