#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "src/backend/services/ShowResult.h"
#include "src/core/events/Subscriptions.h"
#include "src/offers/DailyOfferInfo.h"

namespace core {
class ItemsMap;
}
namespace player {
struct HeroData;
}

namespace offers {

struct DailyDealsData;

// The shop's six daily deals: drawn together from the player's own gear, the unlocked catalogue and
// copies of the owned heroes, stored, and drawn anew a day after the last timed refresh (or early,
// once per day, for an advertisement). Kept from start-up; deals exist from account level 1.
class DailyOffersController final : public engine::Component {
 public:
  using OfferInfo = offers::OfferInfo;
  static constexpr const char* kDealsKey = "DailyDeals";
  static constexpr const char* kRefreshTimeKey = "DailyOffersRefreshTime";
  static constexpr const char* kRefreshKey = "DailyOffersRefresh";
  static constexpr const char* kEpicKey = "DaysToEpicOffer";
  static constexpr const char* kDaysPassedKey = "OffersDaysPassed";
  static constexpr int kSlotsCount = 6;

  static DailyOffersController* Get();

  // The account level the deals were last loaded for; -1 before the roster is ready.
  int offersAccountLevel() const { return offersAccountLevel_; }

  // Called once by the start-up bootstrap.
  void Init();
  // The launch's step once the roster is ready: nothing below account level 1, else the stored
  // deals, or new ones when their day is over or none are stored; then OnDailyOffersLoadEvent.
  void LoadOrGenerate();

  // The deals not yet taken, in slot order; none before the deals are loaded.
  static std::vector<OfferInfo> GetActiveOffers();
  static bool CanRefresh();
  static engine::DateTime GetNextOfferTime();
  static bool HasFreeOffer();
  // The six slots (taken ones included); empty before the deals are loaded.
  const std::vector<OfferInfo>& offers() const { return offers_; }

  // For tests: the pools and prices this controller draws with.
  void SetData(const DailyDealsData* data) { data_ = data; }

  void GenerateOffers();
  void SaveOffers() const;
  // From the stored document; unreadable slots are dropped (logged) and count as taken.
  void LoadOffers(const std::string& stored);
  // The stored document for the current deals.
  std::string OffersJson() const;

 private:
  struct Candidate {
    const core::Item* item = nullptr;
    int weight = 0;
  };
  void OnHeroesControllerReady();
  void OnTimeOver();
  void OnRefreshClick();
  void OnForceRefresh();
  void OnSlotClick(const OfferInfo& offer);
  void OnAdsFinished(backend::ShowResult result, bool forRefresh);
  void ShowAds(bool forRefresh);
  void RefreshNow(bool timed);
  void SetNextRewardTime();
  void ApplyOffer(OfferInfo offer);
  void PublishChange() const;
  std::optional<OfferInfo> GenerateHeroReward(std::vector<const player::HeroData*>& freeHeroes, float minCountCoef,
                                              float maxCountCoef) const;
  std::vector<Candidate> ItemCandidates() const;
  std::optional<OfferInfo> DrawItem(std::vector<Candidate>& candidates, int pool);
  void SetPrice(OfferInfo& offer) const;
  // The slot of the stored offer the click names; -1 when it is no longer on offer.
  int FindSlot(const OfferInfo& offer) const;
  const DailyDealsData& data() const;
  // The owned items' catalogue, the shipped one without them.
  static const core::ItemsMap& Catalogue();

  const DailyDealsData* data_ = nullptr;
  std::vector<OfferInfo> offers_;
  std::optional<OfferInfo> adsOffer_;
  bool canRefresh_ = true;
  engine::DateTime nextOffersTime_;
  int offersAccountLevel_ = -1;
  bool isInited_ = false;
  core::Subscriptions subs_;
};

}  // namespace offers
