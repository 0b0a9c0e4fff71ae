/*
 * Shows a survival event in the quests tab, either as an announcement counting down to its start
 * or as a running quest with a ladder of token rewards. SetGameEventData builds the slot, then
 * either starts the countdown or loads the claimed count and draws the progress. Two counts on the
 * shared event drive the running slot: rewards claimed and wins. A claim raises the first, banks
 * the tokens and redraws. The seen mark is kept on the device, the claimed count in the server
 * store.
 */
#include "src/progression/quests/EventQuestSlot.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "engine/DateTime.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/modes/survival/SurvivalModeController.h"
#include "src/modes/timemode/TimeModeController.h"
#include "src/progression/BattlePassPanelEvents.h"
#include "src/progression/battlepass/BattlePassButton.h"
#include "src/progression/battlepass/BattlePassPanelTop.h"
#include "src/progression/battlepass/BattlePassTabs.h"
#include "src/progression/quests/EventQuestProgressSlot.h"
#include "src/progression/quests/QuestEvents.h"
#include "src/run/GameModeType.h"
#include "src/shop/Tokens.h"
#include "src/ui/LanguageEvents.h"
#include "src/ui/widgets/SButton.h"

namespace progression {
namespace {

// Null when the event has no quest data or data of another kind; callers treat that as a ladder
// without steps.
const events::SurvivalModeQuestData* Ladder(const events::SurvivalModeEventData& event) {
  return dynamic_cast<const events::SurvivalModeQuestData*>(event.questData.get());
}

// The start day counts as UTC, so the keys are the same in every time zone.
std::string StartKey(const events::GameEvent& event) {
  const engine::DateTime start(event.startDate.Ticks(), engine::DateTimeKind::Utc);
  // The start time is part of the key, so the same event name with another start date begins
  // unseen and with nothing claimed.
  return event.eventName + std::to_string(core::TimeManager::GetUnixTimeSeconds(start));
}

// These languages' words fit beside the value; the others put it under them.
bool UsesHorizontalNextReward(const std::string& language) {
  return language == "English" || language == "Turkish" || language == "Korean";
}

}  // namespace

void EventQuestSlot::BindWidgets(engine::WidgetTable& t) {
  using P = EventQuestSlot;
  t.Widget("newPanel", &P::newPanel_);
  t.Widget("mainContent", &P::mainContent_);
  t.Widget("mainContent/eventIcon", &P::eventIcon_);
  t.Widget("mainContent/eventName", &P::eventName_);
  t.Widget("mainContent/eventDescription", &P::eventDescription_);
  t.Widget("mainContent/progress", &P::progress_);
  t.Widget("mainContent/horizontalNextReward", &P::horizontalNextReward_);
  t.Widget("mainContent/horizontalNextReward/value", &P::horizontalNextRewardValue_);
  t.Widget("mainContent/verticalNextReward", &P::verticalNextReward_);
  t.Widget("mainContent/verticalNextReward/value", &P::verticalNextRewardValue_);
  t.Widget("mainContent/getRewardButton", &P::getRewardButton_);
  t.Widget("mainContent/getRewardButton/reward/value", &P::rewardValue_);
  t.Click("mainContent/getRewardButton", &P::OnGetRewardClick);
  t.Widget("mainContent/selectEventButton", &P::selectEventButton_);
  t.Click("mainContent/selectEventButton", &P::OnSelectEventClick);
  t.Widget("announcementContent", &P::announcementContent_);
  t.Widget("announcementContent/eventIcon", &P::announceEventIcon_);
  t.Widget("announcementContent/eventName", &P::announceEventName_);
  t.Widget("announcementContent/timerText", &P::timerText_);
}

std::string EventQuestSlot::SeenKey(const events::GameEvent& event) { return StartKey(event) + "_eventQuest"; }

std::string EventQuestSlot::RewardsGotKey(const events::GameEvent& event) {
  return StartKey(event) + "_eventQuestRewards";
}

void EventQuestSlot::Awake() {
  subs_.Add<ui::OnLanguageChangeEvent>(this, &EventQuestSlot::OnLanguageChange);
  subs_.Add<OnCloseBattlePassPanelClickEvent>(this, &EventQuestSlot::OnBattlePassPanelClose);
  // The vertical box is in use until the language says otherwise.
  nextReward_ = verticalNextReward_;
  nextRewardValue_ = verticalNextRewardValue_;
}

void EventQuestSlot::OnDestroy() { subs_.Clear(); }

// isAnnounce_ must be set before this call, since it picks the content, the icon and the path at
// the end. An event of another kind only gets its key stored; the widgets stay as they were.
void EventQuestSlot::SetGameEventData(std::shared_ptr<events::GameEvent> event) {
  gameEventData_ = std::move(event);
  if (!gameEventData_) return;
  eventKey_ = SeenKey(*gameEventData_);
  auto* survival = dynamic_cast<events::SurvivalModeEventData*>(gameEventData_.get());
  if (!survival) return;
  // Hides the slot but goes on filling it, so it has its content if ShowSlot activates it later.
  if (!modes::SurvivalModeController::IsUnlock()) gameObject().SetActive(false);
  const modes::SurvivalModeController* controller = modes::SurvivalModeController::Get();
  const std::string icon = controller ? controller->GetEventIcon() : std::string();
  selectEventButton_->SetInteractable(!isAnnounce_);
  mainContent_->SetActive(!isAnnounce_);
  announcementContent_->SetActive(isAnnounce_);
  if (!icon.empty()) (isAnnounce_ ? announceEventIcon_ : eventIcon_)->set_sprite(icon);
  UpdateLocalization();

  // The old steps go first, so a second call does not append a second ladder, and the cleared list
  // keeps no pointers to destroyed steps.
  for (EventQuestProgressSlot* step : progressSlots_) engine::Destroy(step->gameObject());
  progressSlots_.clear();
  // An announced event may come without a ladder yet.
  const events::SurvivalModeQuestData* ladder = Ladder(*survival);
  const std::size_t steps = ladder ? ladder->rewards.size() : 0;
  for (std::size_t i = 0; i < steps; ++i) {
    engine::GameObject* made = engine::Layouts::Instantiate(kProgressSlotTemplate, progress_.get());
    EventQuestProgressSlot* step = made ? made->GetComponent<EventQuestProgressSlot>() : nullptr;
    if (!step) {
      engine::Log::Error("EventQuestSlot: no EventQuestProgressSlot layout with its EventQuestProgressSlot");
      // Stopping here leaves fewer slots than rewards, which is why UpdateProgress checks the slot
      // list's size separately from the ladder's.
      break;
    }
    step->SetNumber(static_cast<int>(i) + 1);
    // Must come before UpdateProgress, whose SetAsGetted reads the last-step flag to keep the bar
    // hidden.
    if (i + 1 == steps) step->SetAsLast();
    progressSlots_.push_back(step);
  }

  if (isAnnounce_) {
    // The countdown is a coroutine and needs an active object; for a hidden slot ShowSlot starts
    // it.
    if (gameObject().activeInHierarchy()) StartTimer();
    return;
  }
  // The claimed count has to be in place before UpdateProgress picks the reward to show.
  LoadRewardsGot(*survival, steps);
  UpdateProgress();
  ShowNew();
}

// The server store keeps the rewards claimed of this round of the event; a count the ladder
// cannot hold is a damaged value, read as the nearest one it can.
void EventQuestSlot::LoadRewardsGot(events::SurvivalModeEventData& event, std::size_t steps) {
  const std::string key = RewardsGotKey(event);
  // Without a stored value the event keeps the count it came with.
  if (!backend::NetworkPrefs::HasKey(key)) return;
  const int stored = backend::NetworkPrefs::GetInt(key, 0);
  // With 7 steps, a stored 9 is read as 7 and a stored -2 as 0. The corrected count goes to the
  // event only; the store is next written by a claim.
  const int clamped = std::clamp(stored, 0, static_cast<int>(steps));
  if (clamped != stored) {
    engine::Log::Error("EventQuestSlot: \"" + key + "\" holds " + std::to_string(stored) + " rewards claimed of " +
                       std::to_string(steps) + "; " + std::to_string(clamped) + " is used");
  }
  event.rewardsGotCount = clamped;
}

// The mark and the pass's marks only for a slot the player can see.
void EventQuestSlot::ShowNew() {
  // The key exists once the panel was closed with the mark showing, so from then on this round is
  // no longer new.
  if (engine::DeviceSettings::HasKey(eventKey_)) {
    newPanel_->SetActive(false);
    return;
  }
  newPanel_->SetActive(true);
  if (!gameObject().activeSelf()) return;
  if (BattlePassTabs* tabs = BattlePassTabs::Get()) tabs->ShowNewQuestAlert();
  if (BattlePassButton* button = BattlePassButton::Get()) button->ShowQuestsAlert();
}

// The claimed count doubles as the index of the next reward. With 2 claimed and 2 wins,
// rewards[2], the third, shows as the next one to earn; with 3 wins it becomes claimable and its
// step gets the waiting mark. Once all are claimed, both the button and the next-reward box are
// hidden.
void EventQuestSlot::UpdateProgress() {
  auto* survival = dynamic_cast<events::SurvivalModeEventData*>(gameEventData_.get());
  if (!survival) return;
  const events::SurvivalModeQuestData* ladder = Ladder(*survival);
  const int count = ladder ? static_cast<int>(ladder->rewards.size()) : 0;
  const int got = survival->rewardsGotCount;
  const int wins = survival->winCounts;
  // Bounded by the slots really made, and a negative count marks none.
  for (int i = 0; i < std::min(got, static_cast<int>(progressSlots_.size())); ++i) {
    progressSlots_[static_cast<std::size_t>(i)]->SetAsGetted();
  }
  const bool rewardsLeft = got >= 0 && got < count;
  if (rewardsLeft && got >= wins) {
    nextRewardValue_->set_text(std::to_string(ladder->rewards[static_cast<std::size_t>(got)]));
    getRewardButton_->gameObject().SetActive(false);
    nextReward_->SetActive(true);
  } else if (rewardsLeft) {
    rewardValue_->set_text(std::to_string(ladder->rewards[static_cast<std::size_t>(got)]));
    if (static_cast<std::size_t>(got) < progressSlots_.size()) progressSlots_[static_cast<std::size_t>(got)]->SetAsNext();
    getRewardButton_->gameObject().SetActive(true);
    nextReward_->SetActive(false);
  } else {
    getRewardButton_->gameObject().SetActive(false);
    nextReward_->SetActive(false);
  }
  // Published on every redraw, after the widgets are set, so a listener that reads this slot finds
  // the new state.
  core::GlobalEventManager::Get().GetEvent<OnSurvivalModeQuestUpdateEvent>().Publish();
}

// Paid only for a won reward not claimed yet, so a second tap pays nothing. The count claimed
// goes to the server store with the tokens banked.
void EventQuestSlot::OnGetRewardClick() {
  auto* survival = dynamic_cast<events::SurvivalModeEventData*>(gameEventData_.get());
  if (!survival || isAnnounce_) return;
  const events::SurvivalModeQuestData* ladder = Ladder(*survival);
  const int got = survival->rewardsGotCount;
  // Three limits apply: the count must not be negative, a win must cover it, and the ladder must
  // have a reward at that index. With 2 claimed and 3 wins one claim passes; the next tap finds 3
  // of 3 and returns.
  if (!ladder || got < 0 || got >= survival->winCounts || got >= static_cast<int>(ladder->rewards.size())) return;
  const int tokens = ladder->rewards[static_cast<std::size_t>(got)];
  // The amount was read with the old count; from here on the index points to the following reward.
  survival->rewardsGotCount = got + 1;
  backend::NetworkPrefs::SetInt(RewardsGotKey(*survival), survival->rewardsGotCount);
  shop::Tokens::SaveSimpleTokens(shop::Tokens::GetSimpleTokens() + tokens);
  if (BattlePassPanelTop* top = BattlePassPanelTop::Get()) top->PlayNewTokensAnimation(tokens, eventIcon_->transform().position());
  core::GlobalEventManager::Get().GetEvent<OnEventQuestGetRewardEvent>().Publish(gameEventData_);
  // Redraws from the raised count, so the button stays only if another win is still unclaimed.
  UpdateProgress();
}

void EventQuestSlot::OnSelectEventClick() {
  if (!dynamic_cast<const events::SurvivalModeEventData*>(gameEventData_.get())) return;
  if (!modes::TimeModeController::isUnlock()) return;
  core::GlobalEventManager::Get().GetEvent<OnQuestSelectEvent>().Publish({0, run::GameModeType::survival});
}

void EventQuestSlot::OnBattlePassPanelClose() {
  // Only a running slot carries the mark; an announced one keeps it for its start.
  if (isAnnounce_ || eventKey_.empty() || !newPanel_->activeSelf()) return;
  // ShowNew looks only at whether the key exists, not at its value.
  engine::DeviceSettings::SetInt(eventKey_, 1);
  newPanel_->SetActive(false);
}

// Also runs while the slot is being filled, before UpdateProgress, so it must cope with a
// next-reward box that has no current value yet.
void EventQuestSlot::UpdateLocalization() {
  eventDescription_->set_text(engine::Localization::Translate("tkLastStandQuestDescription"));
  if (const modes::SurvivalModeController* controller = modes::SurvivalModeController::Get()) {
    const std::string name = controller->GetEventName();
    eventName_->set_text(name);
    announceEventName_->set_text(name);
  }
  eventStartsIn_ = engine::Localization::Translate("tkEventStartsIn");
  countdown_.LoadUnits();
  const bool horizontal = UsesHorizontalNextReward(engine::Localization::CurrentLanguage());
  // Read from the box in use before either one is switched, because the following calls change
  // that state.
  const bool shown = nextReward_->activeSelf();
  horizontalNextReward_->SetActive(horizontal && shown);
  verticalNextReward_->SetActive(!horizontal && shown);
  engine::Ref<engine::Text> value = horizontal ? horizontalNextRewardValue_ : verticalNextRewardValue_;
  // A box switched in shows the reward the other one showed.
  if (value.get() != nextRewardValue_.get()) value->set_text(nextRewardValue_->text());
  nextReward_ = horizontal ? horizontalNextReward_ : verticalNextReward_;
  // Replaced only after the text was copied; earlier, the old box's value would be out of reach.
  // From here on UpdateProgress writes to the box chosen for this language.
  nextRewardValue_ = std::move(value);
  // Refreshes the countdown at once, without waiting for the routine's next wake-up.
  if (timer_) ShowTimeLeft();
}

void EventQuestSlot::ShowSlot() {
  // Activation comes first: the countdown needs an active object, and ShowNew raises the pass's
  // alerts only for an active slot.
  gameObject().SetActive(true);
  if (isAnnounce_) {
    StartTimer();
  } else if (gameEventData_) {
    ShowNew();
  }
}

void EventQuestSlot::StartTimer() {
  // Showing the slot again would otherwise leave two routines writing the same label.
  if (timer_) StopCoroutine(timer_);
  timer_ = StartCoroutine(AnnouncementTimer());
}

// Returns false once the start is reached, which empties the label and ends the routine's loop.
// The remaining time is worked out from the clock on each call, so late wake-ups do not add up to
// an error.
bool EventQuestSlot::ShowTimeLeft() {
  const engine::TimeSpan left = gameEventData_->startDate - core::TimeManager::GetLocalTime();
  if (left.Ticks() <= 0) {
    timerText_->set_text("");
    return false;
  }
  // The label is rebuilt only when the countdown reports a change; otherwise the old text stays
  // and the result is still true.
  if (countdown_.Update(left)) {
    std::string value;
    countdown_.AppendValue(value);
    std::string text = eventStartsIn_;
    // The translation carries the marker [N], so each language can put the time where its sentence
    // needs it.
    engine::Localization::ReplaceAll(text, "[N]", value);
    timerText_->set_text(std::move(text));
  }
  return true;
}

engine::Routine EventQuestSlot::AnnouncementTimer() {
  while (ShowTimeLeft()) co_await engine::WaitForSeconds{countdown_.wait()};
  // An empty handle tells UpdateLocalization and StartTimer that no countdown is left to refresh
  // or stop.
  timer_ = {};
}

bool EventQuestSlot::isNewShown() const { return newPanel_->activeSelf(); }
bool EventQuestSlot::isClaimShown() const { return getRewardButton_->gameObject().activeSelf(); }
bool EventQuestSlot::isNextRewardShown() const { return nextReward_->activeSelf(); }
// Tells which box the language has chosen, whether or not it is visible at the moment.
bool EventQuestSlot::isHorizontalNextReward() const { return nextReward_.get() == horizontalNextReward_.get(); }
const std::string& EventQuestSlot::rewardValue() const { return rewardValue_->text(); }
const std::string& EventQuestSlot::nextRewardValue() const { return nextRewardValue_->text(); }
const std::string& EventQuestSlot::timerText() const { return timerText_->text(); }

}  // namespace progression
