#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "src/items/Reward.h"
#include "src/shop/PackOfferTransaction.h"

namespace shop {

// One or more packs of a timed pack offer granted in one batch: bought at a store tier, or taken
// free without the store. The offer's own state (its bought flags) goes into the same batch
// through AddPurchaseData, so a stop between grant and flag can never grant twice.
class OfferPacksTransaction final : public PackOfferTransaction {
 public:
  // The granted rewards of each pack, in the order the packs were given.
  using Success = std::function<void(const std::vector<std::vector<RewardData>>& packs)>;
  struct Kind {
    const char* product;
    const char* eventName;
    const char* altName;
  };

  // No tier: the packs are free.
  OfferPacksTransaction(Kind kind, std::string packName, std::vector<std::vector<items::Reward>> packs,
                        std::optional<SpecialOfferType> tier, Failure onTransactionFailure,
                        Success onTransactionSuccess);

  // Fails without the slot, without the owned items, or for a pack that cannot be rolled.
  void StartTransaction();

 private:
  // Free packs: the batch written at once, as a store success would.
  void Grant();
  void Succeed();

  Kind kind_;
  std::string packName_;
  std::vector<std::vector<items::Reward>> packs_;
  std::optional<SpecialOfferType> tier_;
  Success onTransactionSuccess_;
  std::vector<std::vector<RewardData>> rewardsData_;
};

}  // namespace shop
