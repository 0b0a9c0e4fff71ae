#pragma once
#include <functional>
#include <string>
#include <vector>

#include "src/items/Reward.h"
#include "src/shop/PackOfferTransaction.h"

namespace shop {

// A pack of rewards (gold, crystals, ingots, chests) sold in the store, reported to analytics by
// the pack's name once granted. The miner and progress packs are its two kinds.
class RewardsPackOfferTransaction : public PackOfferTransaction {
 public:
  using Success = std::function<void(const std::vector<RewardData>& rewardsData)>;

  // Fails without the slot, without the owned items, or for a pack that cannot be rolled.
  void StartTransaction();

 protected:
  struct Kind {
    const char* product;
    const char* eventName;
    const char* altName;
  };
  RewardsPackOfferTransaction(Kind kind, std::string packName, std::vector<items::Reward> rewards,
                              SpecialOfferType tier, Failure onTransactionFailure, Success onTransactionSuccess);
  // Sold as the store's product of that id and price text instead of the kind's product at the tier.
  void SellAsProduct(std::string productId, std::string priceText);

 private:
  Kind kind_;
  std::string packName_;
  std::vector<items::Reward> rewards_;
  SpecialOfferType tier_;
  std::string productId_;
  std::string priceText_;
  Success onTransactionSuccess_;
  std::vector<RewardData> rewardsData_;
};

}  // namespace shop
