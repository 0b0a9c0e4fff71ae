/*
 * Pays pass tokens for watched advertisements and runs the cooldown between cycles. A click goes
 * through CheckAD, OnAdsReady and ShowAds to OnShowFinish, which banks the tokens and takes one
 * off the stored count. At zero it stores the start time and starts the countdown, which refills
 * the count when it ends. The stored start is the lasting record: timeRemain_ is worked out from
 * it once the stored values are ready and after each pause.
 */
#include "src/progression/battlepass/GetTokensButton.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/services/ADSController.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/core/time/TimeManager.h"
#include "src/progression/battlepass/BattlePassPanelTop.h"
#include "src/shop/CountdownUnits.h"
#include "src/shop/Tokens.h"
#include "src/ui/LanguageEvents.h"

namespace progression {

using backend::NetworkPrefs;
using core::TimeManager;

void GetTokensButton::BindWidgets(engine::WidgetTable& t) {
  t.Widget("content", &GetTokensButton::content_);
  t.Widget("content/counter", &GetTokensButton::counter_);
  t.Widget("content/tokensCount", &GetTokensButton::tokensCount_);
  t.Widget("timerContent", &GetTokensButton::timerContent_);
  t.Widget("timerContent/timerText", &GetTokensButton::timerText_);
  t.Click("", &GetTokensButton::OnButtonClick);
}

void GetTokensButton::Awake() {
  config_ = engine::DataAssets::Load<GetTokensButtonConfig>("rewards/GetTokensButton.json");
  const backend::ADSController* ads = engine::Singleton<backend::ADSController>::Get();
  if (!ads || !ads->canShowAds()) gameObject().SetActive(false);
  isAtive_ = false;
  subs_.Add<core::LoginNetPrefsReadyEvent>(this, &GetTokensButton::OnPrefsReady);
  subs_.Add<ui::OnLanguageChangeEvent>(this, &GetTokensButton::UpdateTexts);
}

void GetTokensButton::Start() {
  UpdateTexts();
  // Built after the store loaded: its ready event has gone by.
  if (NetworkPrefs::IsReady()) OnPrefsReady();
}

void GetTokensButton::OnPrefsReady() {
  ContinueTimer();
  isAtive_ = true;
}

void GetTokensButton::OnApplicationPause(bool paused) {
  // Until the stored values are ready there is no countdown to stop and no start time to work
  // from.
  if (!isAtive_) return;
  if (timer_) StopCoroutine(timer_);
  timer_ = {};
  // The coroutine's own count of seconds is dropped, so time spent paused comes off the cooldown.
  if (!paused) ContinueTimer();
}

int GetTokensButton::GetAdsCount() const {
  if (!NetworkPrefs::HasKey(kAdsCountKey)) return config_.adsCount;
  const engine::Json stored = NetworkPrefs::GetValue(kAdsCountKey);
  if (!stored.is_number_integer()) {
    engine::Log::Error("GetTokensButton: the stored advertisements left are not a whole number; a whole cycle is left");
    return config_.adsCount;
  }
  return stored.get<int>();
}

void GetTokensButton::SetAdsCount(int value) { NetworkPrefs::SetInt(kAdsCountKey, value); }

std::optional<engine::DateTime> GetTokensButton::GetStartTimerTime() {
  const engine::Json stored = NetworkPrefs::GetValue(kStartTimeKey);
  // A stored zero means no cooldown, just as a missing value does.
  if (stored.is_null() || (stored.is_number_integer() && stored.get<std::int64_t>() == 0)) return std::nullopt;
  if (!stored.is_number_integer()) {
    // Never a free cycle from a damaged value: the cooldown starts again now.
    engine::Log::Error("GetTokensButton: the stored cooldown start is not a time; the cooldown restarts now");
    // Overwrites the damaged value first, so that the read below finds a number.
    SaveStartTimerTime();
  }
  return TimeManager::GetDateTimeFromUnixSeconds(NetworkPrefs::GetLong(kStartTimeKey));
}

void GetTokensButton::SaveStartTimerTime() {
  // The same clock as ContinueTimer subtracts from; changing it on one side alone would lengthen
  // or shorten the cooldown.
  NetworkPrefs::SetLong(kStartTimeKey, TimeManager::GetUnixTimeSeconds(TimeManager::GetLocalTime()));
}

void GetTokensButton::ContinueTimer() {
  const engine::TimeSpan length = config_.cooldown().GetDuration();
  const std::optional<engine::DateTime> start = GetStartTimerTime();
  // No start counts as a cooldown fully served. With the default 4 hours, a start 1 hour 30
  // minutes ago leaves 2 hours 30 minutes, while one 5 hours ago leaves nothing.
  const engine::TimeSpan elapsed = start ? TimeManager::GetLocalTime() - *start : length;
  if (length > elapsed) {
    timeRemain_ = length - elapsed;
    StartTimer();
  } else {
    timeRemain_ = engine::TimeSpan::Zero;
    // Only a used-up cycle is refilled: a player with 2 of 3 left keeps 2.
    if (GetAdsCount() < 1) SetAdsCount(config_.adsCount);
  }
  UpdateUI();
}

void GetTokensButton::StartTimer() {
  // Two countdowns at once would each take seconds off timeRemain_ and end the cooldown early.
  if (timer_) StopCoroutine(timer_);
  timer_ = StartCoroutine(Countdown());
}

engine::Routine GetTokensButton::Countdown() {
  // The ready event can arrive before Start has run, so the unit texts are set here before the
  // first time is written.
  UpdateTexts();
  while (timeRemain_ > engine::TimeSpan::Zero) {
    WriteTimeText();
    timeRemain_ -= engine::TimeSpan::FromSeconds(1);
    co_await engine::WaitForSeconds{1.0f};
  }
  // The refill comes before UpdateUI, which picks the panel by the count. Clearing timer_ keeps
  // later language changes from rewriting the time.
  SetAdsCount(config_.adsCount);
  timer_ = {};
  UpdateUI();
}

// Hours within the day and minutes only: days are not shown. Part of a second counts as a whole one.
void GetTokensButton::WriteTimeText() {
  // With 3 hours 59 minutes 59.5 seconds left this shows 4 hours and 0 minutes; under a minute
  // shows zero for both.
  const engine::TimeSpan left = engine::TimeSpan::FromSeconds(std::ceil(timeRemain_.TotalSeconds()));
  if (timerText_) timerText_->set_text(std::to_string(left.Hours()) + H_ + " " + std::to_string(left.Minutes()) + M_);
}

// The count alone chooses between the offer and the timer, so call this after changing it.
void GetTokensButton::UpdateUI() {
  const int count = GetAdsCount();
  if (counter_) counter_->set_text(std::to_string(count));
  if (content_) content_->SetActive(count > 0);
  if (timerContent_) timerContent_->SetActive(count <= 0);
}

void GetTokensButton::UpdateTexts() {
  if (tokensCount_) tokensCount_->set_text(engine::Localization::Translate("tkGet") + " " + std::to_string(config_.tokens));
  const std::string format = engine::Localization::Translate("tkTimeFormat");
  H_ = shop::TimeFormatUnit(format, 1);
  M_ = shop::TimeFormatUnit(format, 2);
  // A running countdown takes the new language at once instead of at its next second.
  if (timer_) WriteTimeText();
}

void GetTokensButton::OnButtonClick() {
  if (GetAdsCount() <= 0) return;
  backend::ADSController* ads = engine::Singleton<backend::ADSController>::Get();
  if (!ads) return;
  // The button may be gone by the time the callback runs, so the callback checks this reference
  // before using it.
  engine::Ref<GetTokensButton> self = this;
  ads->CheckAD([self] { if (self) self->OnAdsReady(); }, nullptr);
}

void GetTokensButton::OnAdsReady() {
  backend::ADSController* ads = engine::Singleton<backend::ADSController>::Get();
  if (!ads) return;
  engine::Ref<GetTokensButton> self = this;
  ads->ShowAds([self](backend::ShowResult result) { if (self) self->OnShowFinish(result); });
}

void GetTokensButton::OnShowFinish(backend::ShowResult result) {
  // Any other result pays nothing and leaves the count as it was.
  if (result != backend::ShowResult::Success) return;
  const int left = GetAdsCount();
  // The count was checked at the click, but it may have run out by the time the advertisement
  // ends.
  if (left <= 0) {
    engine::Log::Error("GetTokensButton: an advertisement finished with none left in the cycle; nothing paid");
    return;
  }
  if (BattlePassPanelTop* top = BattlePassPanelTop::Get()) top->PlayNewTokensAnimation(config_.tokens, transform().position());
  shop::Tokens::SaveSimpleTokens(shop::Tokens::GetSimpleTokens() + config_.tokens);
  SetAdsCount(left - 1);
  if (left - 1 < 1) {
    SaveStartTimerTime();
    // Must be set before StartTimer: Countdown reads it, and a value of zero would refill the
    // cycle at once.
    timeRemain_ = config_.cooldown().GetDuration();
    StartTimer();
  }
  UpdateUI();
  backend::GameAnalytics::SendEvent("TokensForADS", "tokens_for_ads", config_.tokens, true);
}

}  // namespace progression
