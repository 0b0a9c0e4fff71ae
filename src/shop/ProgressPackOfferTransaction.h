#pragma once
#include "src/shop/RewardsPackOfferTransaction.h"

namespace shop {

// The progress pack offer's pack, bought in the store.
class ProgressPackOfferTransaction final : public RewardsPackOfferTransaction {
 public:
  ProgressPackOfferTransaction(std::string packName, std::vector<items::Reward> rewards, SpecialOfferType tier,
                               Failure onTransactionFailure, Success onTransactionSuccess);
};

}  // namespace shop
