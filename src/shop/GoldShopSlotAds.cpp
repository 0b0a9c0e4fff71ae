/*
 * Gives gold for watching advertisements, a limited number per cool-down. The store holds the
 * count left and the local time of the last watch; OnPrefsReady reads the count, and ContinueTimer
 * decides from the time whether to refill it or run the countdown for the rest. A successful ad
 * lowers the count, restarts the cool-down and publishes the grant. The timer text is visible only
 * when no ads are left, though the countdown also runs while some remain.
 */
#include "src/shop/GoldShopSlotAds.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/DeviceSettings.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/services/ADSController.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/core/time/TimeManager.h"
#include "src/shop/CountdownUnits.h"
#include "src/shop/CurrencyShopSlotsData.h"
#include "src/shop/GoldEvents.h"
#include "src/shop/ShopEvents.h"
#include "src/ui/LanguageEvents.h"

namespace shop {

using backend::NetworkPrefs;
using engine::DateTime;
using engine::TimeSpan;

void GoldShopSlotAds::BindWidgets(engine::WidgetTable& t) {
  t.Widget("buyButton", &GoldShopSlotAds::buyButton_);
  t.Widget("buyButton/adsObj", &GoldShopSlotAds::adsObj_);
  t.Widget("buyButton/adsObj/counter", &GoldShopSlotAds::counter_);
  t.Widget("timerText", &GoldShopSlotAds::timerText_);
  t.Widget("gold", &GoldShopSlotAds::goldText_);
  t.Click("buyButton", &GoldShopSlotAds::OnBuyClick);
}

void GoldShopSlotAds::Awake() {
  const CurrencyShopSlotsData::GoldForAds& data = CurrencyShopSlotsData::Get().goldForAds;
  gold_ = data.gold;
  cooldown_ = data.cooldown;
  goldText_->set_text(std::to_string(gold_));
  OnLanguageChange();
  subs_.Add<core::LoginNetPrefsReadyEvent>(this, &GoldShopSlotAds::OnPrefsReady);
  subs_.Add<ui::OnLanguageChangeEvent>(this, &GoldShopSlotAds::OnLanguageChange);
  UpdateUI();
}

// The menu is built after the store's readiness was announced in the loading scene; the marks that
// hear OnGoldAdsActiveEvent are awake by now.
void GoldShopSlotAds::Start() {
  if (NetworkPrefs::IsReady()) OnPrefsReady();
}

void GoldShopSlotAds::OnDestroy() {
  subs_.Clear();
  StopCountdown();
}

void GoldShopSlotAds::OnApplicationPause(bool paused) {
  // Until the count is read, ContinueTimer could store a refilled count over the account's own, so
  // nothing happens before that. On resume the remainder is worked out afresh from the stored
  // time, which includes the time spent away.
  if (!loaded_) return;
  if (paused) StopCountdown();
  else ContinueTimer();
}

void GoldShopSlotAds::OnPrefsReady() {
  loaded_ = true;
  adsCount_ = NetworkPrefs::HasKey(kCountKey) ? std::max(0, NetworkPrefs::GetInt(kCountKey)) : kMaxAds;
  ContinueTimer();
  // Tested after ContinueTimer, whose refill can raise the count to kMaxAds and set the mark read
  // here. A missing mark reads as 1, so a device without one announces too.
  if (adsCount_ == kMaxAds && engine::DeviceSettings::GetInt(kMarkKey, 1) == 1) {
    core::GlobalEventManager::Get().GetEvent<OnGoldAdsActiveEvent>().Publish();
  }
}

void GoldShopSlotAds::SetAdsCount(int count) {
  // Only replacing a used count sets the mark. Refilling a full one leaves it as it was, so
  // ContinueTimer can run on every resume without raising it again.
  if (adsCount_ != kMaxAds) engine::DeviceSettings::SetInt(kMarkKey, 1);
  adsCount_ = count;
  NetworkPrefs::SetInt(kCountKey, count);
}

void GoldShopSlotAds::ContinueTimer() {
  const DateTime now = core::TimeManager::GetLocalTime();
  const TimeSpan duration = cooldown_.GetDuration();
  const std::string stored = NetworkPrefs::GetString(kStartTimeKey);
  // With nothing stored the start counts as a day ago, so a cool-down of a day or less is over and
  // the count refills.
  DateTime start = now.AddDays(-1);
  if (!stored.empty() && !DateTime::TryParseExact(stored, kTimeFormat, start)) {
    engine::Log::Error(std::string("GoldShopSlotAds: ") + kStartTimeKey + " \"" + stored +
                       "\" is no time; the whole cool-down runs");
    start = now;
  }
  // A clock set back puts the last watch in the future: the wait never grows past one cool-down.
  const TimeSpan elapsed = std::max(now - start, TimeSpan::Zero);
  // With a cool-down of 4 hours, a watch 1 hour ago leaves 3 hours to run; one exactly 4 hours ago
  // or older refills the count.
  if (duration > elapsed) {
    timeRemain_ = duration - elapsed;
    StartCountdown();
  } else {
    timeRemain_ = TimeSpan::Zero;
    StopCountdown();
    SetAdsCount(kMaxAds);
  }
  UpdateUI();
}

void GoldShopSlotAds::StartCountdown() {
  // Two running countdowns would both take seconds off timeRemain_ and finish early, so the old
  // one ends first.
  StopCountdown();
  timer_ = StartCoroutine(Countdown());
}

void GoldShopSlotAds::StopCountdown() {
  if (timer_) StopCoroutine(timer_);
  timer_ = {};
}

engine::Routine GoldShopSlotAds::Countdown() {
  while (timeRemain_ > TimeSpan::Zero) {
    // The second comes off before the wait, so 3 seconds take three waits. At 1:00:00 the seconds
    // argument is -1, which has to carry to 0:59:59.
    timeRemain_ = TimeSpan(timeRemain_.Days(), timeRemain_.Hours(), timeRemain_.Minutes(), timeRemain_.Seconds() - 1);
    ShowTimeRemain();
    co_await engine::WaitForSeconds{1.0f};
  }
  timer_ = {};
  SetAdsCount(kMaxAds);
  UpdateUI();
}

void GoldShopSlotAds::ShowTimeRemain() {
  timerText_->set_text(engine::Localization::Translate("tkWillUpdateIn") + "\n" +
                       engine::Format(" <color=#FEE306FF>{0}{1} {2}{3}", timeRemain_.Hours(), h_,
                                      timeRemain_.Minutes(), m_));
}

void GoldShopSlotAds::OnLanguageChange() {
  const std::string format = engine::Localization::Translate("tkTimeFormat");
  h_ = TimeFormatUnit(format, 1);
  m_ = TimeFormatUnit(format, 2);
  ShowTimeRemain();
}

void GoldShopSlotAds::OnBuyClick() {
  if (adsCount_ > 0) {
    if (backend::ADSController* ads = engine::Singleton<backend::ADSController>::Get()) {
      // The ad may finish after the slot is destroyed; the tested Ref then drops the result, and
      // neither count nor gold changes.
      engine::Ref<GoldShopSlotAds> self(this);
      ads->CheckAD(
          [self, ads] {
            ads->ShowAds([self](backend::ShowResult result) {
              if (self) self->OnAdFinished(result);
            });
          },
          {});
    } else {
      engine::Log::Error("GoldShopSlotAds: no advertisement front in the scene");
    }
  }
  UpdateUI();
}

void GoldShopSlotAds::OnAdFinished(backend::ShowResult result) {
  if (result != backend::ShowResult::Success) return;
  adsCount_ = std::max(0, adsCount_ - 1);
  if (NetworkPrefs* prefs = engine::Singleton<NetworkPrefs>::Get()) {
    // Both keys are written in one call because ContinueTimer relies on them as a pair: a lowered
    // count beside an old time would be refilled on the next resume.
    prefs->SetPrefs({kCountKey, kStartTimeKey},
                    {adsCount_, core::TimeManager::GetLocalTime().ToString(kTimeFormat)});
  } else {
    engine::Log::Error("GoldShopSlotAds: no store; the watch is not kept");
  }
  // Each watch starts the whole cool-down again, so the refill is timed from the last watch, not
  // the first.
  timeRemain_ = cooldown_.GetDuration();
  StartCountdown();
  UpdateUI();
  backend::GameAnalytics::SendEvent("GoldForADS", "gold_for_ads", gold_, true);
  // alreadyStored is false: nothing here has written the gold, so the wallet adds it to the store
  // before flying it.
  core::GlobalEventManager::Get().GetEvent<OnGoldPurchasedEvent>().Publish(
      GoldRewardArgs{gold_, &buyButton_->transform(), 30, {}, false});
}

void GoldShopSlotAds::UpdateUI() {
  const bool left = adsCount_ > 0;
  adsObj_->SetActive(left);
  timerText_->gameObject().SetActive(!left);
  counter_->set_text(std::to_string(adsCount_));
}

}  // namespace shop
