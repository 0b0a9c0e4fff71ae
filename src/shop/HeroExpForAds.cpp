/*
 * Runs a cycle of rewarded advertisements that pay experience to the hero last clicked, and a
 * cooldown once the cycle is used up. A button event leads through OnAdsButtonClick, OnAdReady and
 * OnAdFinish, which pays the hero, lowers the stored count and at zero stores the cooldown's
 * start. ContinueTimer rebuilds the remaining time from that stored start whenever the component
 * starts, the prefs become ready or the application resumes. The stored count decides which block
 * UpdateUI shows, so it has to be written before UpdateUI is called.
 */
#include "src/shop/HeroExpForAds.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/services/ADSController.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/core/time/TimeManager.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/heroes/HeroesController.h"
#include "src/offers/RewardsUIAnimationController.h"
#include "src/player/roster/HeroData.h"
#include "src/progression/quests/QuestEvents.h"
#include "src/shop/HeroExpForAdsEvents.h"
#include "src/ui/LanguageEvents.h"

namespace shop {

using backend::NetworkPrefs;
using core::TimeManager;

void HeroExpForAds::BindWidgets(engine::WidgetTable& t) {
  t.Widget("content", &HeroExpForAds::content_);
  t.Widget("content/counter", &HeroExpForAds::counter_);
  t.Widget("content/experienceText", &HeroExpForAds::experienceText_);
  t.Widget("timerContent", &HeroExpForAds::timerContent_);
  t.Widget("timerContent/timerText", &HeroExpForAds::timerText_);
}

// The subscriptions are made even when the object is hidden for want of advertisements. isAtive_
// stays false until the stored prefs are ready, and pause and resume are ignored until then.
void HeroExpForAds::Awake() {
  config_ = engine::DataAssets::Load<HeroExpForAdsConfig>("heroes/HeroExpForAds.json");
  const backend::ADSController* ads = engine::Singleton<backend::ADSController>::Get();
  if (!ads || !ads->canShowAds()) gameObject().SetActive(false);
  isAtive_ = false;
  subs_.Add<heroes::OnHeroExperienceAdsButtonClickEvent>(this, &HeroExpForAds::OnAdsButtonClick);
  subs_.Add<core::LoginNetPrefsReadyEvent>(this, &HeroExpForAds::Load);
  subs_.Add<ui::OnLanguageChangeEvent>(this, &HeroExpForAds::UpdateTexts);
}

void HeroExpForAds::Start() {
  UpdateTexts();
  ContinueTimer();
}

void HeroExpForAds::OnApplicationPause(bool paused) {
  if (!isAtive_) return;
  if (!paused) {
    ContinueTimer();
    return;
  }
  if (timer_) StopCoroutine(timer_);
  timer_ = {};
}

// Start may have worked from values read before the login's prefs were ready, so the timer is
// worked out again here.
void HeroExpForAds::Load() {
  ContinueTimer();
  isAtive_ = true;
}

int HeroExpForAds::GetAdsCount() const {
  if (!NetworkPrefs::HasKey(HERO_EXP_ADS_COUNT)) return config_.adsCount;
  const engine::Json stored = NetworkPrefs::GetValue(HERO_EXP_ADS_COUNT);
  if (!stored.is_number_integer()) {
    engine::Log::Error("HeroExpForAds: the stored views left are not a whole number; a whole cycle is left");
    return config_.adsCount;
  }
  return stored.get<int>();
}

void HeroExpForAds::SetAdsCount(int value) { NetworkPrefs::SetInt(HERO_EXP_ADS_COUNT, value); }

// A null value counts quietly as never started; a value of another kind is logged and then treated
// the same way.
engine::DateTime HeroExpForAds::CooldownStart() const {
  const engine::Json stored = NetworkPrefs::GetValue(HERO_EXP_TIME);
  std::int64_t seconds = 0;
  if (stored.is_number_integer()) {
    seconds = stored.get<std::int64_t>();
  } else if (!stored.is_null()) {
    engine::Log::Error("HeroExpForAds: the stored cooldown start is not a time; no cooldown runs");
  }
  // Never started: a day ago, so any cooldown up to a day is over.
  if (seconds == 0) return TimeManager::GetLocalTime() - engine::TimeSpan::FromDays(1);
  return TimeManager::GetDateTimeFromUnixSeconds(seconds);
}

// With a cooldown of 2 hours begun 30 minutes ago, 1 hour 30 minutes remain and the countdown
// starts. Once elapsed reaches the length, a used-up count is refilled, while a partly used one,
// say 2 of 3, is kept.
void HeroExpForAds::ContinueTimer() {
  const engine::TimeSpan length = config_.cooldown().GetDuration();
  const engine::TimeSpan elapsed = TimeManager::GetLocalTime() - CooldownStart();
  if (length > elapsed) {
    timeRemain_ = length - elapsed;
    StartTimer();
  } else {
    timeRemain_ = engine::TimeSpan::Zero;
    if (GetAdsCount() < 1) SetAdsCount(config_.adsCount);
  }
  UpdateUI();
}

void HeroExpForAds::UpdateUI() {
  const int count = GetAdsCount();
  if (counter_) counter_->set_text(std::to_string(count));
  if (content_) content_->SetActive(count != 0);
  if (timerContent_) timerContent_->SetActive(count == 0);
}

// The translated format holds the unit names split by colons: "d:h:m" gives "d", "h" and "m". The
// resize pads a shorter format with empty names and drops extra ones, so the three reads below
// stay in range.
void HeroExpForAds::UpdateTexts() {
  if (experienceText_) {
    experienceText_->set_text(engine::Localization::Translate("tkGet") + " " + std::to_string(config_.experience) + " exp");
  }
  std::vector<std::string> units;
  const std::string format = engine::Localization::Translate("tkTimeFormat");
  for (std::size_t start = 0;;) {
    const std::size_t end = format.find(':', start);
    units.push_back(format.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  units.resize(3);
  D_ = units[0];
  H_ = units[1];
  M_ = units[2];
  if (timer_) SetTimerText();
}

// Hours within the day and minutes only: a cooldown of more than a day shows no days.
void HeroExpForAds::SetTimerText() {
  if (timerText_) timerText_->set_text(std::to_string(timeRemain_.Hours()) + H_ + " " + std::to_string(timeRemain_.Minutes()) + M_);
}

// The hero is remembered before the count is checked, and the later steps pay whichever hero is
// held then. The callbacks test their Ref before using the component, so they do nothing once it
// is empty.
void HeroExpForAds::OnAdsButtonClick(player::HeroData* const& hero) {
  heroData_ = hero;
  if (GetAdsCount() <= 0) return;
  backend::ADSController* ads = engine::Singleton<backend::ADSController>::Get();
  if (!ads) return;
  engine::Ref<HeroExpForAds> self = this;
  ads->CheckAD([self] { if (self) self->OnAdReady(); }, nullptr);
}

// The advertisement is not shown unless the hero is owned, so no view is spent on a hero who
// cannot be paid.
void HeroExpForAds::OnAdReady() {
  const heroes::HeroesController* roster = heroes::HeroesController::Get();
  backend::ADSController* ads = engine::Singleton<backend::ADSController>::Get();
  if (!ads || !roster || !heroData_ || !heroData_->config || !roster->IsHeroOpen(*heroData_->config)) return;
  engine::Ref<HeroExpForAds> self = this;
  ads->ShowAds([self](backend::ShowResult result) { if (self) self->OnAdFinish(result); });
}

// Any result but Success leaves the hero, the count and the cooldown untouched. The event goes out
// before UpdateHeroProgress because its handlers expect the old power.
void HeroExpForAds::OnAdFinish(backend::ShowResult result) {
  heroes::HeroesController* roster = heroes::HeroesController::Get();
  if (result != backend::ShowResult::Success || !heroData_ || !roster) return;
  if (offers::RewardsUIAnimationController* animator = offers::RewardsUIAnimationController::Get()) {
    animator->ShowRewardText(config_.experience, transform().position());
  }
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  bus.GetEvent<OnHeroExpForAdGettedEvent>().Publish(HeroExpForAd{config_.experience, heroData_});
  roster->UpdateHeroProgress(*heroData_, config_.experience);
  const int count = GetAdsCount() - 1;
  SetAdsCount(count);
  // Going from 2 to 1 only stores the count; going from 1 to 0 also stores the start, in the same
  // local time that ContinueTimer compares with, and begins the whole cooldown.
  if (count < 1) {
    NetworkPrefs::SetLong(HERO_EXP_TIME, TimeManager::GetUnixTimeSeconds(TimeManager::GetLocalTime()));
    timeRemain_ = config_.cooldown().GetDuration();
    StartTimer();
  }
  UpdateUI();
  backend::GameAnalytics::SendEvent("HeroExpForADS", "hero_exp_for_ads", true);
  bus.GetEvent<progression::OnQuestsDataUpdateEvent>().Publish();
}

// The running countdown is stopped first, as two at once would both take seconds off timeRemain_.
void HeroExpForAds::StartTimer() {
  if (timer_) StopCoroutine(timer_);
  timer_ = StartCoroutine(TimerCoroutine());
}

engine::Routine HeroExpForAds::TimerCoroutine() {
  UpdateTexts();
  while (timeRemain_ > engine::TimeSpan::Zero) {
    // The fraction is dropped before a second is taken: 90.7 seconds become 89. From 3 whole
    // seconds the loop passes through 2, 1 and 0, waiting a second after each.
    timeRemain_ = engine::TimeSpan::FromSeconds(std::floor(timeRemain_.TotalSeconds()) - 1);
    SetTimerText();
    co_await engine::WaitForSeconds{1.0f};
  }
  // The refill comes before UpdateUI, which reads the stored count to bring the views back.
  // Clearing timer_ keeps a language change from writing the timer text again.
  SetAdsCount(config_.adsCount);
  timer_ = {};
  UpdateUI();
}

}  // namespace shop
