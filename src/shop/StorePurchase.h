#pragma once
#include <functional>
#include <memory>
#include <string>

namespace shop {

// One priced purchase through the store stand-in. Only the store's success runs grant, then adds
// priceText to the revenue total and publishes OnInAppPurchaseSuccessEvent; a cancel or failure
// runs fail; every success is also counted in "PurchasesCount". alive is the buyer's: an answer that comes after the buyer ended is logged and dropped.
class StorePurchase {
 public:
  static constexpr const char* kPurchasesCountKey = "PurchasesCount";

  // The priced purchases completed on this account.
  static int GetPurchasesCount();
  // After a purchase that granted nothing: the crystals, gold and heroes shown are read back from
  // the store, so every view shows what the transaction rolled back to.
  static void ResyncAfterFailure();
  static void Buy(const std::string& productId, const std::string& priceText, std::weak_ptr<bool> alive,
                  std::function<void()> grant, std::function<void()> fail);
};

}  // namespace shop
