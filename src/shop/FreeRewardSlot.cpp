/*
 * Runs a slot that offers one random reward at a time, claimable after a cooldown. Once the stored
 * preferences are ready the current reward is looked up, or a new one drawn, and the countdown
 * resumes from the start time kept in the store. The coroutine ticks the text and finally clears
 * counting_, which opens the slot for TryGetReward. A claim publishes the reward's event, draws
 * the next reward and starts a full countdown. Because the start time is stored and not the
 * remainder, time spent away from the game counts too.
 */
#include "src/shop/FreeRewardSlot.h"

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/core/time/TimeManager.h"
#include "src/progression/WorldsData.h"
#include "src/shop/ChestEvents.h"
#include "src/shop/ChestShopEvents.h"
#include "src/shop/CountdownUnits.h"
#include "src/shop/Crystals.h"
#include "src/shop/CrystalsEvents.h"
#include "src/shop/FreeRewardImages.h"
#include "src/shop/FreeRewardTable.h"
#include "src/shop/GoldEvents.h"
#include "src/ui/LanguageEvents.h"

namespace shop {
namespace {
constexpr const char* kFreeRewardStartKey = "FreeRewardStartTimerTime";
constexpr const char* kFreeRewardSlotIndexKey = "FreeRewardIndex";
// The general date and time text the start is stored as.
constexpr const char* kFreeRewardStartFormat = "M/d/yyyy h:mm:ss tt";
constexpr float kFreeRewardSpread = 30;
const engine::Color kFreeGoldCountColor{1.0f, 0.79f, 0.24f, 1};
const engine::Color kFreeOtherCountColor = engine::Color::white;
}  // namespace

using backend::NetworkPrefs;
using engine::Localization;

void FreeRewardSlot::BindWidgets(engine::WidgetTable& t) {
  using S = FreeRewardSlot;
  t.Widget("rewardName", &S::rewardName_);
  t.Widget("rewardCount", &S::rewardCount_);
  t.Widget("getRewardButton/rewardTime", &S::rewardTime_);
  t.Widget("getRewardButton/textDescription", &S::textDescription_);
  t.Widget("getRewardButton/getRewardText", &S::getRewardText_);
  t.Widget("images", &S::images_);
  t.Widget("glowing", &S::glowing_);
  t.Widget("glowingSlotBg", &S::glowingSlotBg_);
  t.Click("getRewardButton", &S::TryGetReward);
}

void FreeRewardSlot::Awake() {
  subs_.Add<core::LoginNetPrefsReadyEvent>(this, &FreeRewardSlot::OnPrefsReady);
  subs_.Add<ui::OnLanguageChangeEvent>(this, &FreeRewardSlot::OnLanguageChange);
}

void FreeRewardSlot::Start() {
  // In a scene other than the main menu the slot loads at once and does not wait for the login
  // event.
  if (engine::SceneManager::Get().GetActiveScene().name != "MainMenu") OnPrefsReady();
  OnLanguageChange();
}

// Refreshes the texts and the cached unit names. A running countdown picks the new units up at its
// next tick, since it reads hours_ and minutes_ each time.
void FreeRewardSlot::OnLanguageChange() {
  const CountdownUnits units = CountdownUnits::Load();
  hours_ = units.hours;
  minutes_ = units.minutes;
  rewardName_->set_text(Localization::Translate("tkFreeChest"));
  textDescription_->set_text(Localization::Translate("tkGetForFree"));
}

// The coroutine cannot measure time spent in the background, so it is stopped on pause and the
// remainder is worked out anew from the stored start on return. Before the preferences are ready
// there is nothing to read, and before a reward is chosen nothing to continue.
void FreeRewardSlot::OnApplicationPause(bool paused) {
  if (!NetworkPrefs::IsReady()) return;
  if (timer_) StopCoroutine(timer_);
  timer_ = {};
  if (!paused && currentReward_) ContinueTimer();
}

const std::string& FreeRewardSlot::timeText() const { return rewardTime_->text(); }
const std::string& FreeRewardSlot::countText() const { return rewardCount_->text(); }

void FreeRewardSlot::OnPrefsReady() {
  const core::FreeRewardTable& table = core::FreeRewardTable::Get();
  currentReward_ = table.GetCurrentReward();
  if (currentReward_) {
    ContinueTimer();
  } else {
    // A stored index that finds no reward is worth an error; with no index stored, as on the first
    // visit, a reward is drawn quietly.
    if (NetworkPrefs::HasKey(kFreeRewardSlotIndexKey)) {
      engine::Log::Error("FreeRewardSlot: the stored reward " + std::to_string(NetworkPrefs::GetInt(kFreeRewardSlotIndexKey)) +
                         " is not in the table of " + std::to_string(table.freeRewards.size()) + "; a new one is drawn");
    }
    NewReward();
  }
  UpdateSlotUI();
}

void FreeRewardSlot::NewReward() {
  // The pointer refers to an entry inside the shared table; the slot owns no copy.
  currentReward_ = &core::FreeRewardTable::Get().GetRandomReward();
  timeRemain_ = cooldown_.GetDuration();
  SaveStartTimerTime();
  StartTimer();
}

// Works out what is left of the cooldown from the stored start and restarts the coroutine. A start
// that is absent, unreadable or in the future is replaced by the current time and saved, so the
// next call finds a usable one.
void FreeRewardSlot::ContinueTimer() {
  const engine::DateTime now = core::TimeManager::GetLocalTime();
  engine::DateTime start = now;
  const std::string stored = NetworkPrefs::GetString(kFreeRewardStartKey);
  if (!engine::DateTime::TryParseExact(stored, kFreeRewardStartFormat, start)) {
    // An empty text just means no countdown was stored yet, so only text that fails to parse is
    // logged.
    if (!stored.empty()) engine::Log::Error("FreeRewardSlot: the countdown start \"" + stored + "\" does not read; a full countdown starts now");
    start = now;
    SaveStartTimerTime();
  }
  if (now < start) {
    // A clock set back before the start: the whole countdown from now, never more.
    engine::Log::Warning("FreeRewardSlot: the clock is before the countdown's start; it starts again now");
    start = now;
    SaveStartTimerTime();
  }
  const engine::TimeSpan cooldown = cooldown_.GetDuration();
  const engine::TimeSpan elapsed = now - start;
  // Never negative: with a cooldown of 4 hours, 1:30 elapsed leaves 2:30, and 5 hours elapsed
  // leave zero, which makes the reward claimable at once.
  timeRemain_ = cooldown > elapsed ? cooldown - elapsed : engine::TimeSpan::Zero;
  StartTimer();
}

void FreeRewardSlot::SaveStartTimerTime() {
  NetworkPrefs::SetString(kFreeRewardStartKey, core::TimeManager::GetLocalTime().ToString(kFreeRewardStartFormat));
}

void FreeRewardSlot::StartTimer() {
  if (timer_) StopCoroutine(timer_);
  // Set before the coroutine starts, so a press is refused from the first moment of the countdown,
  // even where the previous one had finished.
  counting_ = true;
  timer_ = StartCoroutine(TimerCoroutine());
}

engine::Routine FreeRewardSlot::TimerCoroutine() {
  getRewardText_->SetActive(false);
  textDescription_->gameObject().SetActive(true);
  textDescription_->set_text(Localization::Translate("tkGetForFree"));
  glowing_->SetActive(false);
  glowingSlotBg_->SetActive(false);
  // Loads the unit names before the first tick writes them.
  OnLanguageChange();
  while (timeRemain_ > engine::TimeSpan::Zero) {
    const engine::TimeSpan left = timeRemain_;
    // Rebuilt from whole units, which drops any fraction of a second. At zero seconds the -1 is
    // taken from the minutes, so 1:00:00 becomes 0:59:59, and the first text after a start at
    // 4:00:00 already shows 3 hours and 59 minutes.
    timeRemain_ = engine::TimeSpan(left.Days(), left.Hours(), left.Minutes(), left.Seconds() - 1);
    rewardTime_->set_text(std::to_string(timeRemain_.Days() * 24 + timeRemain_.Hours()) + hours_ + " " +
                          std::to_string(timeRemain_.Minutes()) + minutes_);
    co_await engine::WaitForSeconds{1.0f};
  }
  textDescription_->gameObject().SetActive(false);
  getRewardText_->SetActive(true);
  rewardTime_->set_text("");
  timer_ = {};
  // Cleared before the event goes out, so a listener already finds the reward claimable.
  counting_ = false;
  glowing_->SetActive(true);
  glowingSlotBg_->SetActive(true);
  core::GlobalEventManager::Get().GetEvent<OnFreeRewardTimerEndEvent>().Publish();
}

void FreeRewardSlot::UpdateSlotUI() {
  if (!currentReward_) return;
  const core::FreeReward& reward = *currentReward_;
  // Reset first, because only gold sets a colour of its own and the previous reward may have been
  // gold.
  rewardCount_->set_color(kFreeOtherCountColor);
  rewardName_->set_text(Localization::Translate("tkFreeChest"));
  switch (reward.rewardType) {
    case core::RewardType::gold:
      rewardCount_->set_color(kFreeGoldCountColor);
      images_->ShowGold();
      break;
    case core::RewardType::crystals: images_->ShowCrystals(); break;
    case core::RewardType::chest: images_->ShowChest(); break;
    default: break;
  }
  // A count below 1 shows no text at all; a count of 3 shows as x3.
  rewardCount_->set_text(reward.count < 1 ? std::string() : "x" + std::to_string(reward.count));
}

void FreeRewardSlot::TryGetReward() {
  // The button stays clickable during the countdown, so the press is turned away here.
  if (!currentReward_ || counting_) return;
  const core::FreeReward& reward = *currentReward_;
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  switch (reward.rewardType) {
    case core::RewardType::chest:
      bus.GetEvent<OnOpenChestEvent>().Publish(core::WorldsData::Get().chestsData.freeRewardChest);
      break;
    case core::RewardType::gold:
      bus.GetEvent<OnGoldRewardEventGet>().Publish(GoldRewardArgs{reward.count, &transform(), kFreeRewardSpread, {}, false});
      break;
    case core::RewardType::crystals:
      // Stored as earned crystals first: the counter shows all but what is still flying.
      Crystals::AddEarned(reward.count, "free_reward");
      bus.GetEvent<OnCrystalsRewardEventGet>().Publish(CrystalsRewardArgs{reward.count, &transform(), kFreeRewardSpread});
      break;
    default: break;
  }
  OnRewardGetted();
}

void FreeRewardSlot::OnRewardGetted() {
  // The draw comes first because UpdateSlotUI pictures currentReward_: the slot shows the next
  // reward while its countdown runs.
  NewReward();
  UpdateSlotUI();
}

}  // namespace shop
