#pragma once
#include <functional>
#include <vector>

#include "src/offers/SpecialOfferConfig.h"
#include "src/shop/PackOfferTransaction.h"

namespace shop {

using SpecialRewardData = RewardEntry<offers::SpecialOfferRewardType>;

// A special offer bought in the store: its chests, gold, crystals, item copies and hero parts in
// one prepared batch; each entry handed back carries its reward's index in the offer. Gold tickets
// have no wallet on this client: an offer holding them is refused before the store is asked, unless
// the caller credits them on the event server itself (they are then left out of the batch).
class SpecialOfferTransaction final : public PackOfferTransaction {
 public:
  using Success = std::function<void(const std::vector<SpecialRewardData>& rewardsData)>;

  SpecialOfferTransaction(offers::SpecialOfferConfig offerConfig, Failure onTransactionFailure,
                          Success onTransactionSuccess, bool ticketsCreditedByCaller = false);

  void StartTransaction();

 private:
  // False, logged, for a reward this client cannot grant.
  bool GenerateReward();

  offers::SpecialOfferConfig offerConfig_;
  bool ticketsCreditedByCaller_ = false;
  Success onTransactionSuccess_;
  std::vector<SpecialRewardData> rewardsData_;
};

}  // namespace shop
