#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "src/core/events/Subscriptions.h"
#include "src/offers/SpecialOfferConfig.h"

namespace core {
class Item;
}
namespace engine {
class DateTime;
}

namespace offers {

struct SpecialOffersData;

// The shop's special offers: once a day, at the first launch after 1:00 local time, the authored
// offers whose conditions hold get their items and heroes and up to maxOffersCount of them are
// chosen at random; the choice ("SpecialOffersData") is offered until the next one
// ("SpecialOffersGenerationTime"), shrinking only by purchases. Kept from start-up.
class SpecialOffersController final : public engine::Component {
 public:
  static constexpr const char* kDataKey = "SpecialOffersData";
  static constexpr const char* kTimeKey = "SpecialOffersGenerationTime";
  static constexpr int minRareItemsCount = 5;
  static constexpr int minEpicItemsCount = 5;
  static constexpr int kMaxItemsCount = 9999;

  static SpecialOffersController* Get();

  void Awake() override;

  const std::vector<SpecialOfferConfig>& GetCurrentOffersConfigs() const { return currentOffers_; }
  // The offers were chosen or loaded in this launch.
  bool isReady() const { return isReady_; }
  static engine::DateTime GetOffersEndTime();

  // For tests and the cheat panel: the authored offers this controller chooses from.
  void SetOffersData(const SpecialOffersData* data) { offersData_ = data; }

  void GenerateOffers();
  void SaveOffers() const;
  void LoadOffers();
  static engine::DateTime GetTimeForNextGeneration();
  static void SetTimeForNextGeneration();
  // An owned or new rare or epic item of the current worlds and its count; none when there is
  // no candidate.
  struct ItemsPackVariant {
    const core::Item* item = nullptr;
    int count = 0;
  };
  static std::optional<ItemsPackVariant> GenerateItem();
  static bool TryGetItemsCount(const core::Item& item, int& count);
  // Fills in the item and hero rewards of a copy of an authored offer, for this shop and the
  // event shop alike; false, logged, when an item, hero or chest reward finds nothing to name.
  static bool FillRewards(SpecialOfferConfig& config);

 private:
  void OnHeroesControllerReady();
  void OnTransactionSuccess(const std::string& offerName);
  const SpecialOffersData& offersData() const;

  const SpecialOffersData* offersData_ = nullptr;
  std::vector<SpecialOfferConfig> currentOffers_;
  bool isReady_ = false;
  core::Subscriptions subs_;
};

}  // namespace offers
