#pragma once
#include <optional>
#include <string>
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

// A timed priced offer of one hero the player does not own, taken from heroesList in turn: each
// new offer takes the next locked hero not offered yet in the cycle ("HeroUnlockOffer" keeps the
// cycle). Made on the pop-up queue's heroUnlock turn; kept across scenes.
class HeroUnlockOfferController final : public engine::Component {
 public:
  static constexpr const char* kKey = "HeroUnlockOffer";
  static constexpr const char* kBuyTimeKey = "HeroUnlockOfferBuyTime";

  struct Offer {
    const player::HeroConfig* hero = nullptr;
    engine::DateTime creationDate;
    engine::TimeSpan duration;
  };

  static HeroUnlockOfferController* Get();

  void set_heroesList(std::vector<std::string> heroes) { heroesList_ = std::move(heroes); }
  const std::optional<Offer>& currentOffer() const { return currentOffer_; }
  shop::SpecialOfferType tier() const { return tier_; }
  float oldPrice() const { return oldPrice_; }

  void Awake() override;

 private:
  void Restore();
  void OnQueueTurn(const PopUpOfferType& offerType);
  void Generate();
  void OnHeroUnlocked(player::HeroData* const& hero);
  void OnBought();

  std::vector<std::string> heroesList_ = {"tkNinja", "tkMonk", "tkDemon", "tkAlchemist", "tkVampire"};
  shop::SpecialOfferType tier_ = shop::SpecialOfferType::special_offer_5;
  float oldPrice_ = 19.99f;
  std::optional<Offer> currentOffer_;
  core::Subscriptions subs_;
};

}  // namespace offers
