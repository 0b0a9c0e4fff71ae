#pragma once
#include <functional>
#include <vector>

#include "src/offers/StarterPackReward.h"
#include "src/shop/PackOfferTransaction.h"

namespace shop {

// A chapter pack bought in the store: its gold and crystals and its chest opened chestsCount times,
// in one prepared batch. The first chapter pack ever bought also stores "ChapterPackBuyTime".
class StarterPackTransaction final : public PackOfferTransaction {
 public:
  using Success = std::function<void(const std::vector<ChestRoll>& rewards, int packNumber)>;

  StarterPackTransaction(offers::StarterPackReward reward, int curPackNum, SpecialOfferType tier,
                         Failure onTransactionFailure, Success onTransactionSuccess);

  void StartTransaction();

 private:
  bool GenerateReward();

  offers::StarterPackReward reward_;
  int curPackNum_;
  SpecialOfferType tier_;
  Success onTransactionSuccess_;
  std::vector<ChestRoll> rewards_;
};

}  // namespace shop
