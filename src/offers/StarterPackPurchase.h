#pragma once
#include <functional>
#include <memory>

namespace shop {
class StarterPackTransaction;
}

namespace offers {

// Buying starter pack n, as the shop's carousel and the chapter pack pop-up both do: on success
// the owned items, wallets and chests are announced, the pack is marked bought and its sale ends
// (then `bought` runs, then the purchase's animation end is announced); on failure the wallets and
// heroes are read back from the store before `failed` runs. Null, logged, when no store tier sells
// the pack's price; the caller keeps the transaction until its next purchase.
class StarterPackPurchase {
 public:
  static std::unique_ptr<shop::StarterPackTransaction> Start(int packNumber, std::function<void()> failed,
                                                             std::function<void()> bought);
};

}  // namespace offers
