/*
 * Keeps the current daily deals in offers_ and carries them through loading, refreshing and
 * purchase. LoadOrGenerate fills the list once the heroes are ready; later refreshes go through
 * RefreshNow, which draws, stores and announces a new set. A confirmed deal enters at OnSlotClick,
 * passes the payment or advertisement step and ends in ApplyOffer, which grants the reward and
 * marks the slot as taken. Slots are found by value, not by index, since the deals may be redrawn
 * between a click and its completion. The refresh time and the right to refresh live in
 * NetworkPrefs and are mirrored in members.
 */
#include "src/offers/DailyOffersController.h"

#include <string>
#include <utility>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "src/backend/account/AccountLevel.h"
#include "src/backend/services/ADSController.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/Item.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/heroes/HeroesController.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/items/ItemEvents.h"
#include "src/offers/DailyDealsData.h"
#include "src/offers/DailyOffersEvents.h"
#include "src/offers/OffersEvents.h"
#include "src/shop/Crystals.h"
#include "src/shop/CrystalsEvents.h"
#include "src/shop/Gold.h"
#include "src/shop/GoldEvents.h"
#include "src/shop/PackRoll.h"
#include "src/shop/chests/ChestOpeningEvents.h"
#include "src/shop/chests/HeroPartsEvents.h"

namespace offers {
namespace {
using backend::NetworkPrefs;
using core::TimeManager;

template <class Event, class... Args>
void Publish(Args&&... args) {
  core::GlobalEventManager::Get().GetEvent<Event>().Publish(std::forward<Args>(args)...);
}

// Compares what defines a deal and leaves out isBuyed and weight. isBuyed changes with a purchase,
// so FindSlot tests it separately.
bool SameDeal(const OfferInfo& a, const OfferInfo& b) {
  return a.item == b.item && a.heroName == b.heroName && a.count == b.count && a.cost == b.cost && a.isGold == b.isGold &&
         a.isCrystals == b.isCrystals && a.isFree == b.isFree && a.isAds == b.isAds;
}
}  // namespace

DailyOffersController* DailyOffersController::Get() { return engine::Singleton<DailyOffersController>::Get(); }

void DailyOffersController::Init() {
  // The instance is remembered even on a repeated call, but the subscriptions below are made once;
  // a second set could run a handler twice for one event.
  engine::Singleton<DailyOffersController>::Remembered() = this;
  if (isInited_) return;
  isInited_ = true;
  subs_.Add<heroes::OnHeroesControllerReadyEvent>(this, &DailyOffersController::OnHeroesControllerReady);
  subs_.Add<OnDailyOffersTimeOverEvent>(this, &DailyOffersController::OnTimeOver);
  subs_.Add<OnRefreshDailyOffersClickEvent>(this, &DailyOffersController::OnRefreshClick);
  subs_.Add<OnDailyOffersForceRefreshEvent>(this, &DailyOffersController::OnForceRefresh);
  subs_.Add<OnDailyOfferSlotClickEvent>(this, &DailyOffersController::OnSlotClick);
}

const DailyDealsData& DailyOffersController::data() const { return data_ ? *data_ : DailyDealsData::Get(); }

std::vector<OfferInfo> DailyOffersController::GetActiveOffers() {
  std::vector<OfferInfo> active;
  if (const DailyOffersController* self = Get()) {
    for (const OfferInfo& offer : self->offers_) {
      if (!offer.isBuyed) active.push_back(offer);
    }
  }
  return active;
}

bool DailyOffersController::CanRefresh() {
  const DailyOffersController* self = Get();
  return self && self->canRefresh_;
}

engine::DateTime DailyOffersController::GetNextOfferTime() {
  const DailyOffersController* self = Get();
  // Without a controller the answer is a moment long past, not an invalid time.
  return self ? self->nextOffersTime_ : engine::DateTime::UnixEpoch;
}

bool DailyOffersController::HasFreeOffer() {
  // Goes through the active deals, so a free deal that was already taken does not count.
  for (const OfferInfo& offer : GetActiveOffers()) {
    if (offer.isFree) return true;
  }
  return false;
}

void DailyOffersController::OnHeroesControllerReady() { LoadOrGenerate(); }

void DailyOffersController::LoadOrGenerate() {
  offersAccountLevel_ = backend::AccountLevel::GetCurLevel();
  // Below level 1 the deals stay empty and no load event goes out.
  if (offersAccountLevel_ < 1) return;
  nextOffersTime_ = TimeManager::GetDateTimeFromUnixSeconds(NetworkPrefs::GetLong(kRefreshTimeKey));
  if (nextOffersTime_ <= TimeManager::GetUtcNow()) {
    canRefresh_ = true;
    NetworkPrefs::SetInt(kRefreshKey, 1);
    // Comes before the draw because it looks for kEpicKey, which DrawItem may create. On a first
    // draw the key is absent and kDaysPassedKey becomes 1; in the other order that write could be
    // skipped.
    SetNextRewardTime();
    GenerateOffers();
    SaveOffers();
  } else {
    if (!NetworkPrefs::HasKey(kEpicKey)) NetworkPrefs::SetInt(kDaysPassedKey, 1);
    canRefresh_ = NetworkPrefs::GetInt(kRefreshKey, 1) == 1;
    const std::string stored = NetworkPrefs::GetString(kDealsKey);
    if (stored.empty()) {
      // The day is still running, so only the deals are drawn; the stored refresh time and the
      // refresh right stay as they are.
      GenerateOffers();
      SaveOffers();
    } else {
      LoadOffers(stored);
    }
  }
  Publish<OnDailyOffersLoadEvent>();
}

void DailyOffersController::SetNextRewardTime() {
  if (NetworkPrefs::HasKey(kEpicKey)) {
    const int days = NetworkPrefs::GetInt(kEpicKey);
    // A stored 3 writes 2, while 0 or less writes nothing. Once DrawItem has set the key to -1,
    // this method leaves kDaysPassedKey alone.
    if (days - 1 >= 0) NetworkPrefs::SetInt(kDaysPassedKey, days - 1);
  } else {
    NetworkPrefs::SetInt(kDaysPassedKey, 1);
  }
  // Counts from now, not from the time that ran out: after three days away there is one new set,
  // and the next is due a full day after this call.
  nextOffersTime_ = TimeManager::GetUtcNow().AddDays(1);
  NetworkPrefs::SetLong(kRefreshTimeKey, TimeManager::GetUnixTimeSeconds(nextOffersTime_));
}

void DailyOffersController::RefreshNow(bool timed) {
  // A timed refresh gives the right to one early refresh; an early one uses it up. The flag is
  // stored too, so a restart does not bring the right back.
  canRefresh_ = timed;
  NetworkPrefs::SetInt(kRefreshKey, timed ? 1 : 0);
  GenerateOffers();
  SaveOffers();
  PublishChange();
}

void DailyOffersController::PublishChange() const { Publish<OnDailyOffersChangeEvent>(); }

void DailyOffersController::OnTimeOver() {
  if (offersAccountLevel_ < 1) return;
  SetNextRewardTime();
  RefreshNow(true);
}

// The grey button already shows a used refresh; a click then asks for nothing.
void DailyOffersController::OnRefreshClick() {
  if (offersAccountLevel_ < 1 || !canRefresh_) return;
  ShowAds(true);
}

// Also uses up the early refresh, but leaves the time of the next timed one unchanged.
void DailyOffersController::OnForceRefresh() { RefreshNow(false); }

void DailyOffersController::ShowAds(bool forRefresh) {
  backend::ADSController* ads = engine::Singleton<backend::ADSController>::Get();
  if (!ads) {
    adsOffer_.reset();
    return;
  }
  // The callbacks hold this reference and test it before use, as they may run after this call has
  // returned; the advertisement controller is looked up again for the same reason.
  engine::Ref<DailyOffersController> self = this;
  ads->CheckAD(
      [self, forRefresh] {
        backend::ADSController* shown = engine::Singleton<backend::ADSController>::Get();
        if (!self || !shown) return;
        shown->ShowAds([self, forRefresh](backend::ShowResult result) {
          if (self) self->OnAdsFinished(result, forRefresh);
        });
      },
      [self] {
        if (self) self->adsOffer_.reset();
      });
}

void DailyOffersController::OnAdsFinished(backend::ShowResult result, bool forRefresh) {
  const bool success = result == backend::ShowResult::Success;
  if (forRefresh) {
    // A failed advertisement leaves canRefresh_ set, so the player can try again.
    if (!success) return;
    RefreshNow(false);
    backend::GameAnalytics::SendEvent("DailyOfferRefreshForAds", "daily_offer_refresh_for_ads", true);
    return;
  }
  std::optional<OfferInfo> offer = std::move(adsOffer_);
  // Moving from an optional leaves it engaged, so it has to be reset by hand. Doing this before
  // the grant means no result, good or bad, leaves a pending deal behind.
  adsOffer_.reset();
  if (success && offer) ApplyOffer(*offer);
}

int DailyOffersController::FindSlot(const OfferInfo& offer) const {
  for (std::size_t i = 0; i < offers_.size(); ++i) {
    // Of two identical deals the first untaken one is found; once it is taken, the same click data
    // leads to the second.
    if (!offers_[i].isBuyed && SameDeal(offers_[i], offer)) return static_cast<int>(i);
  }
  return -1;
}

void DailyOffersController::OnSlotClick(const OfferInfo& offer) {
  if (FindSlot(offer) < 0) {
    engine::Log::Error("DailyOffersController: the clicked deal is not on offer; nothing is bought");
    return;
  }
  if (offer.isAds) {
    // There is room for one pending deal: a later click on another advertisement deal replaces it.
    adsOffer_ = offer;
    ShowAds(false);
    return;
  }
  if (offer.isFree) {
    ApplyOffer(offer);
    return;
  }
  if (offer.isGold) {
    // The balance must cover the whole cost: 299 gold against a cost of 300 publishes the fail
    // event and changes nothing, while exactly 300 goes through.
    if (shop::Gold::GetCurrentGold() < offer.cost) {
      Publish<shop::OnPurchaseForGoldFailEvent>();
      return;
    }
  } else if (offer.isCrystals) {
    if (shop::Crystals::GetAllCrystals() < offer.cost) {
      Publish<shop::OnPurchaseForCrystalsFailEvent>();
      return;
    }
  } else {
    return;
  }
  // Gold wins if both currency flags are set, so the payment never names two currencies.
  Publish<OnDailyOfferBuyEvent>(DailyOfferPayment{offer.isGold, !offer.isGold && offer.isCrystals, offer.cost});
  ApplyOffer(offer);
}

// The grant and the deal's taken flag go in one store write.
void DailyOffersController::ApplyOffer(OfferInfo offer) {
  // Searched again because an advertisement may have run since the click; if the deals were
  // redrawn meanwhile and hold no equal deal, nothing is granted.
  const int slot = FindSlot(offer);
  if (slot < 0 || !shop::PackRoll::OwnedItemsReady("DailyOffersController")) return;
  heroes::HeroesController* roster = heroes::HeroesController::Get();
  const player::HeroConfig* hero = offer.item || !roster ? nullptr : roster->GetHeroConfig(offer.heroName);
  if (!offer.item && !hero) {
    engine::Log::Error("DailyOffersController: the deal's hero \"" + offer.heroName + "\" is unknown; nothing granted");
    return;
  }
  shop::PackRoll roll;
  if (offer.item) roll.AddItem(*offer.item, offer.count);
  else roll.AddHeroParts(*hero, offer.count);
  // Must be set before OffersJson runs below, or the stored document would still offer the deal
  // after a restart.
  offers_[static_cast<std::size_t>(slot)].isBuyed = true;
  std::vector<std::string> keys;
  std::vector<engine::Json> values;
  roll.AddPreparedBatch(keys, values, false);
  keys.emplace_back(kDealsKey);
  values.emplace_back(OffersJson());
  if (backend::NetworkPrefs* prefs = engine::Singleton<backend::NetworkPrefs>::Get()) prefs->SetPrefs(keys, values);
  // The owned data in memory follows the store write and precedes the events, so listeners that
  // read it see the new reward.
  roll.AddPreparedToOwned();
  if (offer.item) {
    Publish<items::OnItemsListChangeEvent>();
    Publish<shop::OnGotItemEvent>(shop::GotItem{offer.item, offer.count});
  } else {
    Publish<heroes::OnHeroesDataUpdateEvent>();
    Publish<shop::OnGetHeroPartsRewardEvent>(shop::HeroPartsReward{hero, offer.count});
  }
  PublishChange();
  const char* type = offer.isFree ? "free" : offer.isGold ? "gold" : offer.isCrystals ? "crystals" : "ads";
  engine::Json parameters = engine::Json::object();
  if (offer.item) parameters["item_id"] = offer.item->ID;
  else parameters["hero_name"] = offer.heroName;
  parameters["offer_type"] = type;
  // Deals without a currency report a cost of 0, whatever their cost field holds.
  parameters["offer_cost"] = offer.isGold || offer.isCrystals ? offer.cost : 0;
  backend::GameAnalytics::SendEvent("DailyOfferItemGet", "daily_offer_item_get", parameters, true);
}

}  // namespace offers
