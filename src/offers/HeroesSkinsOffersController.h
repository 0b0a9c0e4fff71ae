#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "src/core/events/Subscriptions.h"
#include "src/offers/HeroSkinOfferData.h"

namespace player {
struct HeroData;
}

namespace offers {

// The shop's skin offers: up to offersCount rare skins of owned heroes that the player lacks, drawn
// at launch and kept for daysDuration whole days from the draw ("HeroesSkinsOffers"); an unlocked
// hero tops a short set up. Kept from start-up.
class HeroesSkinsOffersController final : public engine::Component {
 public:
  static constexpr const char* kOffersKey = "HeroesSkinsOffers";
  static constexpr const char* kStartTimeKey = "heroesSkinsOffersStartTime";
  static constexpr const char* kImageFolder = "Heroes/SkinsShopOffers/";
  static constexpr int offersCount = 3;
  static constexpr int priceCrystals = 750;
  static constexpr int daysDuration = 1;

  static HeroesSkinsOffersController* Get();

  void Awake() override;

  // The current offers, bought ones included; empty before the first load.
  const std::vector<HeroSkinOfferData>& GetOffersData() const { return offersData_; }
  bool isLoaded() const { return isLoaded_; }
  // When the current set was drawn (UTC): the store's Unix seconds under kStartTimeKey, the epoch
  // when the key is missing.
  static engine::DateTime GetOffersStartTime();
  std::vector<std::string> GetGeneratedSkinsNames() const;
  static std::string GetHeroImage(const std::string& skinName);
  // A new offer for an owned hero's missing rare skin; none when no hero has one left.
  std::optional<HeroSkinOfferData> TryGenerateNewOffer() const;
  std::string OffersJson() const;
  void SaveOffers() const;
  void LoadOffers();

  // Opens the offer's skin and marks the offer bought, written in one store write; false, logged,
  // when the offer is not in the set or its hero is not owned.
  bool GrantOffer(const HeroSkinOfferData& offer);

 private:
  void OnHeroesControllerReady();
  void OnHeroUnlock(player::HeroData* const& hero);
  void OnRegenerate();
  void OnOfferBuy(const HeroSkinOfferData& offer);
  // Draws until the set holds count offers or no skin is left; returns how many were added.
  int DrawUpTo(int count);
  void RestartTime();
  void PublishUpdate() const;
  HeroSkinOfferData* Find(const HeroSkinOfferData& offer);

  std::vector<HeroSkinOfferData> offersData_;
  bool isLoaded_ = false;
  bool isInstance_ = false;
  core::Subscriptions subs_;
};

}  // namespace offers
