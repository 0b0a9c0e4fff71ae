#pragma once
#include <functional>
#include <memory>
#include <string>

namespace shop {
class BuyHeroicPassTransaction;
}

namespace eventmodes {

// The current event's pass bought from one of its views: a completed purchase announces
// OnHeroicPassActivateEvent, then runs onBought; a failed one changes nothing. A tap while this
// view's purchase runs is ignored; one started while another view's runs fails in the store.
class HeroicPassPurchase {
 public:
  HeroicPassPurchase();
  ~HeroicPassPurchase();
  HeroicPassPurchase(const HeroicPassPurchase&) = delete;
  HeroicPassPurchase& operator=(const HeroicPassPurchase&) = delete;

  void Start(std::function<void()> onBought = {});
  bool isRunning() const { return running_; }

  // The pass's price as the store sells it.
  static std::string PriceText();

 private:
  std::unique_ptr<shop::BuyHeroicPassTransaction> transaction_;
  bool running_ = false;
};

}  // namespace eventmodes
