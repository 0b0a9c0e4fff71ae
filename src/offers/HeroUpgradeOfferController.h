#pragma once
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "src/core/events/Subscriptions.h"
#include "src/offers/PopUpOfferType.h"
#include "src/shop/SpecialOfferType.h"

namespace player {
struct HeroConfig;
struct HeroData;
}  // namespace player

namespace offers {

// A timed priced offer that raises one owned hero's power level to the level its band sells.
// Each new offer takes the most played fitting hero not offered yet in the cycle
// ("HeroUpgradeOffer" keeps the cycle); the offer goes once its hero leaves the band. Made on the
// pop-up queue's heroUpgrade turn; kept across scenes.
class HeroUpgradeOfferController final : public engine::Component {
 public:
  static constexpr const char* kKey = "HeroUpgradeOffer";
  static constexpr const char* kBuyTimeKey = "HeroUpgradeOfferBuyTime";

  // A band of power levels [heroLevelMin, heroLevelMax) and the level its offer sets.
  struct Level {
    int heroLevelMin = 0;
    int heroLevelMax = 0;
    int upgradeToLevel = 0;
    float oldPrice = 0;
    shop::SpecialOfferType tier = shop::SpecialOfferType::special_offer_4;
  };
  struct Offer {
    const player::HeroConfig* hero = nullptr;
    Level level;
    engine::DateTime creationDate;
    engine::TimeSpan duration;
  };

  static HeroUpgradeOfferController* Get();

  void set_levels(std::vector<Level> levels) { levels_ = std::move(levels); }
  const std::optional<Offer>& currentOffer() const { return currentOffer_; }

  void Awake() override;

 private:
  const Level* FirstFitting(const player::HeroData& hero) const;
  void Restore();
  void OnQueueTurn(const PopUpOfferType& offerType);
  void Generate();
  void OnHeroesDataUpdate();
  void OnBought();

  std::vector<Level> levels_ = {{0, 3, 4, 9.99f, shop::SpecialOfferType::special_offer_4},
                                {3, 6, 7, 19.99f, shop::SpecialOfferType::special_offer_6},
                                {6, 9, 10, 29.99f, shop::SpecialOfferType::special_offer_7}};
  std::optional<Offer> currentOffer_;
  core::Subscriptions subs_;
};

}  // namespace offers
