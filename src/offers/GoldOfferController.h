#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/shop/SpecialOfferType.h"

namespace shop {
class BuyGoldTransaction;
}

namespace offers {

// The one-time priced gold pack, offered for a day to an account that has played more than
// startDelayDays since its record was made and holds far more ingots than gold. Kept across
// scenes; the record "GoldOffer" is the account's. The appearance is tested once per run of the
// application, at the first main-menu entry, and once stored it is never replaced.
class GoldOfferController final : public engine::Component {
 public:
  static constexpr const char* kKey = "GoldOffer";
  static constexpr double kAnimationEndDelay = 1.6;

  GoldOfferController();
  ~GoldOfferController() override;

  void set_gold(int gold) { gold_ = gold; }
  void set_tier(shop::SpecialOfferType tier) { tier_ = tier; }
  int gold() const { return gold_; }
  shop::SpecialOfferType tier() const { return tier_; }
  bool canShow() const { return canShow_; }
  bool isBought() const { return isBought_; }
  bool isShowed() const { return isShowed_; }
  engine::DateTime appearTime() const { return appearTime_; }

  void Awake() override;

 private:
  void OnWindowAppear();
  void Load();
  // Live: appeared, not bought and within its day.
  bool IsLive() const;
  void OnFirstShowStep();
  void OnBuyClick();
  void OnBought(int gold);
  void Save() const;
  engine::Routine AnimationEndLater();

  int gold_ = 20000;
  shop::SpecialOfferType tier_ = shop::SpecialOfferType::special_offer_4;
  std::string buttonIcon_ = "GoldOfferIcon";
  int startDelayDays_ = 3;
  int ingotsGoldDifference_ = 15000;
  engine::DateTime startTime_;
  engine::DateTime appearTime_ = engine::DateTime::MinValue;
  bool isBought_ = false;
  bool isShowed_ = false;
  bool isSetted_ = false;
  bool canShow_ = false;
  bool buying_ = false;
  std::unique_ptr<shop::BuyGoldTransaction> transaction_;
  core::Subscriptions subs_;
};

}  // namespace offers
