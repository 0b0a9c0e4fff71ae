/*
 * Decides when the advertisement chest may be opened and drives the slot that shows it. The stored
 * count and start time arrive with the login preferences; a click then leads through CheckAD and
 * ShowAds to OnShowFinish, which opens the chest and either spends a free opening or starts the
 * cooldown. The countdown coroutine refreshes whichever slot appeared last, and runs on without
 * one.
 */
#include "src/shop/ShopADSChestController.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Singleton.h"
#include "src/backend/services/ADSController.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/core/time/TimeManager.h"
#include "src/shop/ChestShopEvents.h"
#include "src/shop/TreasureChestADSlot.h"

namespace shop {
namespace {
constexpr const char* kChestADSCountKey = "ChestADSCount";
constexpr const char* kChestADSTimeKey = "ChestADSTime";
}  // namespace

using backend::NetworkPrefs;
using core::TimeManager;

ShopADSChestController* ShopADSChestController::Get() { return engine::Singleton<ShopADSChestController>::Get(); }

void ShopADSChestController::Awake() {
  // A later duplicate leaves here with no subscriptions and isInstance_ false, so its OnDestroy
  // does not touch the remembered instance.
  if (!engine::Singleton<ShopADSChestController>::KeepFirst(*this)) return;
  isInstance_ = true;
  // A start at the Unix epoch lies far more than a day back, so the cooldown counts as over until
  // the preferences are read.
  startTimerTime_ = TimeManager::GetDateTimeFromUnixSeconds(0);
  subs_.Add<core::LoginNetPrefsReadyEvent>(this, &ShopADSChestController::OnPrefsReady);
  subs_.Add<OnAdsChestSlotAppearEvent>(this, &ShopADSChestController::OnSlotAppear);
  subs_.Add<OnAdsChestButtonClickEvent>(this, &ShopADSChestController::OnButtonClick);
}

void ShopADSChestController::OnDestroy() {
  if (!isInstance_) return;
  engine::Ref<ShopADSChestController>& instance = engine::Singleton<ShopADSChestController>::Remembered();
  if (instance.get() == this) instance = {};
}

void ShopADSChestController::OnPrefsReady() {
  // A stored 0 is kept as 0: it means the free openings are used up, while a missing key means
  // none was used yet.
  noCDChestsCount_ = NetworkPrefs::HasKey(kChestADSCountKey) ? NetworkPrefs::GetInt(kChestADSCountKey) : FREE_CHESTS_COUNT;
  startTimerTime_ = TimeManager::GetDateTimeFromUnixSeconds(NetworkPrefs::GetLong(kChestADSTimeKey));
  if (!CooldownOver()) StartCountdown();
  else StopCountdown();
}

engine::TimeSpan ShopADSChestController::Elapsed() {
  const engine::DateTime now = TimeManager::GetLocalTime();
  // Without this the elapsed time would be negative and the wait longer than a day: a clock three
  // hours before the start would leave 27 hours. The new start is stored too, so a relaunch goes
  // on from it.
  if (now < startTimerTime_) {
    engine::Log::Warning("ShopADSChestController: the clock is before the cooldown's start; it starts again now");
    startTimerTime_ = now;
    NetworkPrefs::SetLong(kChestADSTimeKey, TimeManager::GetUnixTimeSeconds(now));
  }
  return now - startTimerTime_;
}

void ShopADSChestController::OnSlotAppear(TreasureChestADSlot* const& slot) {
  chestSlot_ = slot;
  if (!slot) return;
  if (noCDChestsCount_ > 0 || CooldownOver()) {
    slot->EnableADButton();
    return;
  }
  slot->DisableADButton();
  slot->UpdateTimer(Cooldown() - Elapsed());
}

void ShopADSChestController::OnButtonClick() {
  if (noCDChestsCount_ > 0 || CooldownOver()) {
    if (backend::ADSController* ads = engine::Singleton<backend::ADSController>::Get()) {
      // The advertisement calls answer later, when the component may be gone; the reference is
      // tested before use, here and in OnAdsReady.
      engine::Ref<ShopADSChestController> self = this;
      ads->CheckAD([self] { if (self) self->OnAdsReady(); }, nullptr);
    }
    return;
  }
  if (TreasureChestADSlot* slot = chestSlot_.get()) slot->DisableADButton();
}

void ShopADSChestController::OnAdsReady() {
  backend::ADSController* ads = engine::Singleton<backend::ADSController>::Get();
  if (!ads) return;
  engine::Ref<ShopADSChestController> self = this;
  ads->ShowAds([self](backend::ShowResult result) { if (self) self->OnShowFinish(result); });
}

void ShopADSChestController::OnShowFinish(backend::ShowResult result) {
  // An advertisement that did not succeed costs nothing: neither the count nor the start time
  // changes.
  if (result != backend::ShowResult::Success) return;
  if (TreasureChestADSlot* slot = chestSlot_.get()) slot->OpenChest();
  // With a count of 2, two openings bring it to 1 and 0 with no wait; the third finds 0 and starts
  // the day. The count stays 0 from then on.
  if (noCDChestsCount_ < 1) {
    startTimerTime_ = TimeManager::GetLocalTime();
    NetworkPrefs::SetLong(kChestADSTimeKey, TimeManager::GetUnixTimeSeconds(startTimerTime_));
    StopCountdown();
    StartCountdown();
  } else {
    --noCDChestsCount_;
    NetworkPrefs::SetInt(kChestADSCountKey, noCDChestsCount_);
  }
}

void ShopADSChestController::StartCountdown() {
  StopCountdown();
  timer_ = StartCoroutine(Countdown());
}

// Clearing the handle also makes coolingDown() false.
void ShopADSChestController::StopCountdown() {
  if (timer_) StopCoroutine(timer_);
  timer_ = {};
}

engine::Routine ShopADSChestController::Countdown() {
  engine::TimeSpan remaining = Cooldown() - Elapsed();
  if (TreasureChestADSlot* slot = chestSlot_.get()) slot->DisableADButton();
  // The time is worked out anew at each step, so late wake-ups do not add up. With 0.4 s left the
  // slot shows 0.4, a second later 0, and after one more second the loop ends and the button
  // returns.
  while (remaining > engine::TimeSpan::Zero) {
    remaining = std::max(Cooldown() - Elapsed(), engine::TimeSpan::Zero);
    if (TreasureChestADSlot* slot = chestSlot_.get()) slot->UpdateTimer(remaining);
    co_await engine::WaitForSeconds{1.0f};
  }
  timer_ = {};
  if (TreasureChestADSlot* slot = chestSlot_.get()) slot->EnableADButton();
}

}  // namespace shop
