#pragma once
#include <functional>
#include <memory>
#include <string>

namespace shop {

// One priced purchase through the store stand-in. Only the store's success runs grant, then adds
// priceText to the revenue total and publishes OnInAppPurchaseSuccessEvent; a cancel or failure
// runs fail. alive is the buyer's: an answer that comes after the buyer ended is logged and dropped.
class StorePurchase {
 public:
  static void Buy(const std::string& productId, const std::string& priceText, std::weak_ptr<bool> alive,
                  std::function<void()> grant, std::function<void()> fail);
};

}  // namespace shop
