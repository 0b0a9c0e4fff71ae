#pragma once
#include "src/shop/RewardsPackOfferTransaction.h"

namespace shop {

// A miner event pack bought in the store.
class MinerPackTransaction final : public RewardsPackOfferTransaction {
 public:
  MinerPackTransaction(std::string packId, std::vector<items::Reward> rewards, SpecialOfferType tier,
                       Failure onTransactionFailure, Success onTransactionSuccess);
};

}  // namespace shop
