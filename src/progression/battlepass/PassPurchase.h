#pragma once
#include <functional>
#include <memory>

namespace shop {
class BuyBattlePassTransaction;
}

namespace progression {

// The purchase of the current pass from one of its windows: a completed purchase announces
// OnBattlePassActivateEvent once, then runs onBought; a failed one does nothing. A tap while a
// purchase runs is ignored.
class PassPurchase {
 public:
  PassPurchase();
  ~PassPurchase();
  PassPurchase(const PassPurchase&) = delete;
  PassPurchase& operator=(const PassPurchase&) = delete;

  void Start(std::function<void()> onBought = {});
  bool isRunning() const { return running_; }

 private:
  std::unique_ptr<shop::BuyBattlePassTransaction> transaction_;
  bool running_ = false;
};

}  // namespace progression
