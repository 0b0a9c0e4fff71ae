#pragma once
#include <memory>
#include <optional>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Json.h"
#include "src/core/events/Subscriptions.h"
#include "src/offers/OfferPacks.h"

namespace shop {
class OfferPacksTransaction;
}

namespace offers {

struct ThreeInOneOfferState {
  engine::DateTime startTime;
  bool isShowed = false;
  bool isBought = false;
  OfferPacksConfig config;

  engine::DateTime EndTime() const;
};

// Three priced packs side by side, bought one alone or all together; any purchase ends the offer
// ("ThreeOffersInOne"). Set at each menu entry while the offers configuration holds its entry; of
// the menu's entry sequence it follows the progressive offer. Kept across scenes.
class ThreeOffersInOne final : public engine::Component {
 public:
  static constexpr const char* kKey = "ThreeOffersInOne";
  static constexpr const char* kConfigPath = "rewards/ThreeInOneOffer.json";

  ThreeOffersInOne();
  ~ThreeOffersInOne() override;

  static ThreeOffersInOne* Get();

  void set_config(OfferPacksConfig config) { config_ = std::move(config); }
  const ThreeInOneOfferState* state() const { return state_ ? &*state_ : nullptr; }
  // Set, not bought and not expired.
  bool IsRunning() const;
  // Activates the offer: built once per launch, then the window (when there is one) is filled.
  void Set();

  void Awake() override;

 private:
  void OnWindowAppear();
  void OnWindowDestroy();
  void Load();
  void OnFirstShowStep();
  void OnBuyClick(const int& number);
  void OnRewardsShown();
  engine::Json Document(bool isBought) const;
  void Save() const;

  OfferPacksConfig config_;
  std::optional<ThreeInOneOfferState> state_;
  bool canSet_ = false;
  bool hasWindow_ = false;
  bool buying_ = false;
  std::unique_ptr<shop::OfferPacksTransaction> transaction_;
  core::Subscriptions subs_;
};

}  // namespace offers
