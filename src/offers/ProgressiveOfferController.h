#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Json.h"
#include "src/core/events/Subscriptions.h"
#include "src/offers/OfferPacks.h"
#include "src/shop/RewardData.h"

namespace shop {
class OfferPacksTransaction;
}

namespace offers {

// The running progressive offer as the window shows it.
struct ProgressiveOfferState {
  engine::DateTime startTime;
  bool isShowed = false;
  OfferPacksConfig config;
  // One flag per configured pack, in order.
  std::vector<bool> bought;

  bool IsAllPacksBought() const;
  // A pack is open only once the pack before it was taken.
  bool IsLocked(int pack) const;
  engine::DateTime EndTime() const;
};

// The timed row of packs that unlock one after another, free or priced, while the remote switch
// for it is on ("ProgressiveOffer"). Set up once per launch when its menu window first appears;
// of the menu's entry sequence it follows the gold offer's first show. Kept across scenes.
class ProgressiveOfferController final : public engine::Component {
 public:
  static constexpr const char* kKey = "ProgressiveOffer";
  static constexpr const char* kConfigPath = "rewards/ProgressiveOffer.json";

  ProgressiveOfferController();
  ~ProgressiveOfferController() override;

  static ProgressiveOfferController* Get();

  void set_config(OfferPacksConfig config) { config_ = std::move(config); }
  void set_switch(std::function<bool()> isActive) { isActive_ = std::move(isActive); }
  // Nothing before the first set-up of the launch.
  const ProgressiveOfferState* state() const { return state_ ? &*state_ : nullptr; }
  // Set up, neither expired nor fully taken.
  bool IsRunning() const;

  void Awake() override;

 private:
  void OnWindowAppear();
  void OnWindowDestroy();
  void Load();
  void OnFirstShowStep();
  void OnTakeClick(const int& pack);
  void OnTaken(int pack, const std::vector<shop::RewardData>& rewards);
  void OnRewardsShown();
  engine::Json Document() const;
  void Save() const;

  OfferPacksConfig config_;
  std::function<bool()> isActive_;
  std::optional<ProgressiveOfferState> state_;
  bool hasWindow_ = false;
  bool buying_ = false;
  std::unique_ptr<shop::OfferPacksTransaction> transaction_;
  core::Subscriptions subs_;
};

}  // namespace offers
