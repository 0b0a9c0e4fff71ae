/*
 * Rolls the packs into one shared roll before anything is paid or written, then grants at once
 * when there is no tier, or goes through the store. Both roads end in Succeed, which hands over
 * the rewards and then sends the analytics event.
 */
#include "src/shop/OfferPacksTransaction.h"

#include <utility>

#include "src/backend/services/GameAnalytics.h"

namespace shop {

OfferPacksTransaction::OfferPacksTransaction(Kind kind, std::string packName,
                                             std::vector<std::vector<items::Reward>> packs,
                                             std::optional<SpecialOfferType> tier, Failure onTransactionFailure,
                                             Success onTransactionSuccess)
    : PackOfferTransaction(std::move(onTransactionFailure)),
      kind_(kind),
      packName_(std::move(packName)),
      packs_(std::move(packs)),
      tier_(tier),
      onTransactionSuccess_(std::move(onTransactionSuccess)) {}

void OfferPacksTransaction::StartTransaction() {
  if (!CanStart(kind_.eventName)) return;
  for (const std::vector<items::Reward>& pack : packs_) {
    // Two packs give two inner lists here, while their gold and items add up in the one roll_.
    rewardsData_.emplace_back();
    if (!roll_.Walk(pack, rewardsData_.back())) {
      Fail();
      return;
    }
  }
  if (!tier_) {
    Grant();
    return;
  }
  Sell(kind_.product, *tier_, true, [this] { Succeed(); });
}

void OfferPacksTransaction::Grant() {
  roll_.AddPreparedBatch(keys_, values_, true);
  WriteBatch();
  roll_.AddPreparedToOwned();
  ClearFailure();
  RunThenFinish([this] { Succeed(); });
}

void OfferPacksTransaction::Succeed() {
  // Locals are taken first because the callback may destroy this transaction, and the event sent
  // after it still needs these values.
  const Success success = std::move(onTransactionSuccess_);
  const Kind kind = kind_;
  const std::string packName = packName_;
  if (success) success(rewardsData_);
  backend::GameAnalytics::SendEvent(kind.eventName, kind.altName, packName, true);
}

}  // namespace shop
