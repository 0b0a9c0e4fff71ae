#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "src/core/events/Subscriptions.h"
#include "src/items/Reward.h"
#include "src/offers/ProgressPackOfferData.h"
#include "src/shop/RewardData.h"
#include "src/shop/SpecialOfferType.h"

namespace shop {
class ProgressPackOfferTransaction;
}

namespace offers {

// A series of one-day priced packs, scheduled once per account ("ProgressPackOffers"): each pack
// starts daysDelay days after the schedule was made and is offered only while every pack before
// it was bought. Kept across scenes; it is the first link of the menu's first-show chain.
class ProgressPackOfferController final : public engine::Component {
 public:
  static constexpr const char* kKey = "ProgressPackOffers";
  static constexpr shop::SpecialOfferType kTier = shop::SpecialOfferType::special_offer_3;

  struct Config {
    int daysDelay = 0;
    std::vector<items::Reward> rewards;
  };

  ProgressPackOfferController();
  ~ProgressPackOfferController() override;

  void set_configs(std::vector<Config> configs) { configs_ = std::move(configs); }
  // The pack of the day, -1 for none.
  int offerNumber() const { return offerNumber_; }
  const std::vector<ProgressPackOfferData>& offersData() const { return offersData_; }

  void Awake() override;

 private:
  void OnWindowAppear();
  void Load();
  void PickCurrent();
  void OnFirstShowStep();
  void OnBuyClick();
  void OnBought(const std::vector<shop::RewardData>& granted);
  void Save() const;

  std::string buttonIcon_ = "ProgressPackIcon";
  std::vector<Config> configs_;
  std::vector<ProgressPackOfferData> offersData_;
  int offerNumber_ = -1;
  bool isSetted_ = false;
  bool buying_ = false;
  std::unique_ptr<shop::ProgressPackOfferTransaction> transaction_;
  core::Subscriptions subs_;
};

}  // namespace offers
