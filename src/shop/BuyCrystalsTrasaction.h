#pragma once
#include <functional>
#include <optional>
#include <string>

#include "src/shop/PurchaseTransaction.h"

namespace shop {

// A crystal pack bought in the store (the packs of data/rewards/CurrencyShopSlots.json, or any
// amount an offer sells at a price tier): a slot-holding offer transaction whose grant, "Crystals"
// raised by the amount, follows the store's success only.
class BuyCrystalsTrasaction final : public PurchaseTransaction {
 public:
  using Success = std::function<void(int crystals)>;
  using Failure = std::function<void()>;

  BuyCrystalsTrasaction(int crystals, Failure onTransactionFailure, Success onTransactionSuccess);
  // The amount sold as the product pack + "_" + the tier's name.
  BuyCrystalsTrasaction(int crystals, std::string pack, SpecialOfferType tier, Failure onTransactionFailure,
                        Success onTransactionSuccess);

  // The store's product of a pack and the price it adds to the revenue total; empty for no pack.
  static std::string ProductId(int crystals);
  static std::string PriceText(int crystals);

  // Without the slot, or for a pack the store does not sell, fails at once.
  void StartTransaction();

 private:
  void Grant();
  void Fail();

  int crystals_;
  std::string pack_;
  std::optional<SpecialOfferType> tier_;
  Failure onTransactionFailure_;
  Success onTransactionSuccess_;
};

}  // namespace shop
