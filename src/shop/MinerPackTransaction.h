#pragma once
#include <string>
#include <vector>

#include "src/shop/RewardsPackOfferTransaction.h"

namespace shop {

// A miner event pack bought in the store as its own product (its store id and price text); the
// pack's pickaxes are the caller's, written through AddPurchaseData in the grant's batch.
class MinerPackTransaction final : public RewardsPackOfferTransaction {
 public:
  MinerPackTransaction(std::string productId, std::string priceText, std::vector<items::Reward> rewards,
                       Failure onTransactionFailure, Success onTransactionSuccess);
};

}  // namespace shop
