/*
 * Decides when the gold pack appears, announces it while it is live and carries out its purchase.
 * The first window appearance loads the record, and that load is also where the appearance
 * conditions are tested; the first-show step and later announcements rely on its result. Buying
 * goes through a transaction whose success marks the pack bought, saves, and then sends the result
 * event, the analytics and a delayed animation-end event.
 */
#include "src/offers/GoldOfferController.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/items/ItemsController.h"
#include "src/offers/GoldOfferEvents.h"
#include "src/offers/OfferChainEvents.h"
#include "src/shop/BuyGoldTransaction.h"
#include "src/shop/Gold.h"
#include "src/shop/PurchaseEvents.h"

namespace offers {
namespace {
using backend::NetworkPrefs;
using core::TimeManager;

// A flag is set only when stored as 1; a missing or mistyped member reads as fallback.
template <class T>
T Read(const engine::Json& record, const char* key, T fallback) {
  const auto found = record.find(key);
  if (found == record.end() || !found->is_number_integer()) return fallback;
  return found->get<T>();
}
}  // namespace

// Both are defined here because the header only forward-declares BuyGoldTransaction, and
// unique_ptr needs the complete type to destroy it.
GoldOfferController::GoldOfferController() = default;
GoldOfferController::~GoldOfferController() = default;

void GoldOfferController::Awake() {
  if (!engine::Singleton<GoldOfferController>::KeepFirst(*this)) return;
  subs_.Add<OnGoldOfferWindowAppearEvent>(this, &GoldOfferController::OnWindowAppear);
  subs_.Add<OnGoldOfferBuyButtonClickEvent>(this, &GoldOfferController::OnBuyClick);
  subs_.Add<OnProgressPassOfferFirstShowCheckedEvent>(this, &GoldOfferController::OnFirstShowStep);
}

void GoldOfferController::OnWindowAppear() {
  // isSetted_ limits the appearance test to one per run, so an account that meets the conditions
  // later is not tested again until the next start.
  if (!isSetted_) Load();
  if (IsLive()) {
    core::GlobalEventManager::Get().GetEvent<OnGoldOfferReadyEvent>().Publish(
        GoldOfferAnnouncement{gold_, appearTime_, buttonIcon_, shop::GetPrice(tier_) + "$"});
  }
}

void GoldOfferController::Load() {
  appearTime_ = engine::DateTime::MinValue;
  const engine::DateTime now = TimeManager::GetUtcNow();
  if (NetworkPrefs::HasKey(kKey)) {
    const engine::Json record = engine::Json::parse(NetworkPrefs::GetString(kKey), nullptr, false);
    if (!record.is_object() || !record.contains("StartTime") || !record.contains("isBought")) {
      // Every save writes both; a record without them starts the offer's wait anew.
      engine::Log::Error("GoldOffer: the stored record is unreadable; it is made anew");
      startTime_ = now;
      Save();
      isSetted_ = true;
      return;
    }
    startTime_ = TimeManager::GetDateTimeFromUnixSeconds(Read<std::int64_t>(record, "StartTime", 0));
    isBought_ = Read<int>(record, "isBought", 0) == 1;
    isShowed_ = Read<int>(record, "isShowed", 0) == 1;
    if (record.contains("AppearTime")) {
      appearTime_ = TimeManager::GetDateTimeFromUnixSeconds(Read<std::int64_t>(record, "AppearTime", 0));
      // canShow_ is set even for an appearance long past; IsLive applies the one-day limit.
      canShow_ = true;
    } else {
      const items::ItemsController* owned = items::ItemsController::Get();
      const std::int64_t ingots = owned ? owned->GetItemResource() : 0;
      // The wait must be strictly exceeded, while the resource gap may be met exactly. With the
      // defaults, a record four days old, 18000 ingots and 2000 gold give a gap of 16000, which
      // reaches 15000, so the offer appears.
      if (startTime_ + engine::TimeSpan::FromDays(startDelayDays_) < now &&
          ingots - shop::Gold::GetCurrentGold() >= ingotsGoldDifference_) {
        // This must be set before Save, which writes AppearTime only when it differs from
        // MinValue.
        appearTime_ = now;
        Save();
        canShow_ = true;
      }
    }
  } else {
    startTime_ = now;
    Save();
  }
  isSetted_ = true;
}

bool GoldOfferController::IsLive() const {
  // The last instant of the day still counts. Testing canShow_ first means appearTime_ matters
  // only once an appearance was made or loaded.
  return canShow_ && !isBought_ && TimeManager::GetUtcNow() <= appearTime_ + engine::TimeSpan::FromDays(1);
}

// One of two events leaves here: the first show, when a live offer was never shown, or the checked
// event in all other cases, including state not yet loaded.
void GoldOfferController::OnFirstShowStep() {
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  if (!isSetted_) {
    engine::Log::Error("gold offer is not setted");
  } else if (IsLive() && !isShowed_) {
    bus.GetEvent<OnGoldOfferFirstShowEvent>().Publish();
    isShowed_ = true;
    // Storing the flag keeps the pop-up from repeating in later runs.
    Save();
    return;
  }
  bus.GetEvent<OnGoldOfferFirstShowCheckedEvent>().Publish();
}

void GoldOfferController::OnBuyClick() {
  // One purchase at a time, and none after success; a failure clears buying_ and allows another
  // try.
  if (buying_ || isBought_) return;
  buying_ = true;
  // A finished transaction is dropped only here, never inside its own callbacks.
  transaction_ = std::make_unique<shop::BuyGoldTransaction>(
      gold_, tier_, [this] { buying_ = false; }, [this](int gold) { OnBought(gold); });
  transaction_->StartTransaction();
}

void GoldOfferController::OnBought(int gold) {
  buying_ = false;
  isBought_ = true;
  // The purchase is stored before anything is announced or sent to analytics.
  Save();
  core::GlobalEventManager::Get().GetEvent<OnGoldOfferBuySuccessEvent>().Publish(gold);
  backend::GameAnalytics::SendEvent("BuyGold", "buy_gold", gold, true);
  backend::GameAnalytics::SendBoughtResourceToDevToDev("gold", gold, "gold_offer");
  StartCoroutine(AnimationEndLater());
}

engine::Routine GoldOfferController::AnimationEndLater() {
  // The wait postpones the shared purchase animation-end event, to which the first-purchase bonus
  // also listens.
  co_await engine::WaitForSeconds{static_cast<float>(kAnimationEndDelay)};
  core::GlobalEventManager::Get().GetEvent<shop::OnInAppPurchaseAnimationEndEvent>().Publish();
}

void GoldOfferController::Save() const {
  engine::Json record = {{"isBought", isBought_ ? 1 : 0},
                         {"isShowed", isShowed_ ? 1 : 0},
                         {"StartTime", TimeManager::GetUnixTimeSeconds(startTime_)}};
  // An offer that has not appeared leaves the key out, and its absence makes Load run the
  // appearance test again.
  if (appearTime_ != engine::DateTime::MinValue) record["AppearTime"] = TimeManager::GetUnixTimeSeconds(appearTime_);
  NetworkPrefs::SetString(kKey, record.dump());
}

}  // namespace offers
