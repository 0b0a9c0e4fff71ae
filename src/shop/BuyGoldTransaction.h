#pragma once
#include <functional>
#include <memory>

#include "src/shop/SpecialOfferType.h"

namespace shop {

// The gold offer's pack, bought in the store. Once the store succeeds, one batch writes
// "BuyGoldTransactionData" (the gold before) and "Gold" raised by the pack; the record goes back to
// 0 when the grant is complete. The caller flies the stored gold (alreadyStored).
class BuyGoldTransaction {
 public:
  static constexpr const char* kProductPack = "gold_offer";
  using Success = std::function<void(int gold)>;
  using Failure = std::function<void()>;

  BuyGoldTransaction(int gold, SpecialOfferType tier, Failure onTransactionFail, Success onTransactionSuccess);

  // A pack of no gold fails at once; a refused purchase or a failed write calls the failure only.
  void StartTransaction();

 private:
  void Grant();
  void Fail();

  int gold_;
  SpecialOfferType tier_;
  Failure onTransactionFail_;
  Success onTransactionSuccess_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace shop
