/*
 * Runs the weekly board event from its dates to its claims. AddEvent turns a configuration entry
 * into eventData_, the week's shared state. Once the mode is unlocked, StartWeek counts down to
 * the start or loads the week's progress, and Timer then ticks until EndWeek drops it. Clicks
 * arrive through panel slots and bus events, change eventData_, save it and refresh the screens.
 * Those screens register themselves by events and may be gone, so their refs are checked before
 * use. SaveData writes at once, while SaveWithDelay gathers frequent small changes.
 */
#include "src/eventmodes/miner/EventController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/Color.h"
#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "src/backend/services/ADSController.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/eventmodes/miner/EventQuestsTracker.h"
#include "src/eventmodes/miner/MineMenuNotification.h"
#include "src/eventmodes/miner/MinerEventButton.h"
#include "src/eventmodes/miner/MinerEvents.h"
#include "src/eventmodes/miner/MinerGameEventPanel.h"
#include "src/eventmodes/miner/StartEventPanel.h"
#include "src/events/EventEntryValues.h"
#include "src/events/GameEventQuestType.h"
#include "src/events/GameEventsEvents.h"
#include "src/events/GameEventsManager.h"
#include "src/items/ItemEvents.h"
#include "src/items/ItemsController.h"
#include "src/items/Reward.h"
#include "src/modes/trials/TrialsModeEvents.h"
#include "src/offers/RewardsUIAnimationController.h"
#include "src/progression/BattlePassPanelEvents.h"
#include "src/progression/ProgressPassPanel.h"
#include "src/progression/progresspass/PremiumRewardGrant.h"
#include "src/run/GameModeEvents.h"
#include "src/shop/ChestEvents.h"
#include "src/shop/Crystals.h"
#include "src/shop/CrystalsEvents.h"
#include "src/shop/GoldEvents.h"
#include "src/shop/MinerDailyRewardTransaction.h"
#include "src/shop/MinerPackTransaction.h"
#include "src/ui/menu/LeftMenu.h"
#include "src/ui/PleaseWaitPanel.h"

namespace eventmodes::miner {
namespace {

using backend::NetworkPrefs;
using core::TimeManager;
using core::TimeStringFormat;
using events::GameEventQuestType;

// Both countdown routines sleep this long between ticks, so a start or an end can be noticed about
// a second late.
constexpr float kStepSeconds = 1.0f;
// The wait between launching the pickaxes' flight and launching the other granted rewards.
constexpr float kRewardFlightSeconds = 1.0f;
constexpr float kPleaseWaitDelaySeconds = 1.0f;
constexpr float kRewardSpread = 30.0f;
constexpr const char* kSource = "miner_event";
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kStartWindowValue{0.97f, 0.957f, 0.07f, 1};

core::GlobalEventManager& Bus() { return core::GlobalEventManager::Get(); }

// Days, hours and minutes while a whole minute remains, else minutes and seconds.
TimeStringFormat CountdownFormat(engine::TimeSpan remains) {
  // At 60 seconds the minutes part is 1 and gives DHM; at 59 all three parts are zero and give MS.
  return remains.Days() > 0 || remains.Hours() > 0 || remains.Minutes() > 0 ? TimeStringFormat::DHM : TimeStringFormat::MS;
}

std::string EndsInText(engine::TimeSpan remains, engine::Color valueColor) {
  return TimeManager::GetEndsInLocalizedTimeText(remains, kWhite, valueColor, CountdownFormat(remains));
}

// Drops the picture data of the entries and keeps their rewards in order, which is the form the
// gift and pack transactions take.
std::vector<items::Reward> Rewards(const std::vector<DailyReward>& rewards) {
  std::vector<items::Reward> list;
  list.reserve(rewards.size());
  for (const DailyReward& entry : rewards) list.push_back(entry.reward);
  return list;
}

// A panel slot that reaches the controller of the moment, so a slot filled before a restart of
// the controller never calls a gone one.
template <auto Method, class... Args>
std::function<void(Args...)> Slot() {
  // The lambda captures nothing and looks the controller up on each call; without one the click is
  // dropped.
  return [](Args... args) {
    if (EventController* controller = EventController::Get()) (controller->*Method)(args...);
  };
}

}  // namespace

EventController* EventController::Get() { return engine::Singleton<EventController>::Get(); }

EventController::EventController() = default;
EventController::~EventController() = default;

void EventController::Awake() {
  // A second controller leaves before it subscribes, or each event would be handled twice.
  if (!engine::Singleton<EventController>::KeepFirst(*this)) return;
  try {
    // A failed load leaves config_ null. AddEvent then refuses the entry, so code that has an
    // eventData_ can use config_ without testing it.
    config_ = &engine::DataAssets::Load<EventConfig>(EventConfig::kPath);
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("The miner event has no configuration: ") + error.what());
  }
  EventQuestsTracker* tracker = GetComponent<EventQuestsTracker>();
  // A tracker already on the object is reused, so a second one does not count the same quests.
  questsTracker_ = tracker ? tracker : &gameObject().AddComponent<EventQuestsTracker>();
  subs_.Add<modes::OnTrialsLoadedEvent>(this, &EventController::OnTrialsLoaded);
  subs_.Add<run::OnNewModeOpenEvent>(this, &EventController::OnGameModeUnlock);
  subs_.Add<OnStartEventPanelAppearedEvent>(this, &EventController::OnStartEventPanelAppeared);
  subs_.Add<OnStartQuestClickEvent>(this, &EventController::OnStartQuestClick);
  subs_.Add<OnMainMenuNotificationAppearedEvent>(this, &EventController::OnMainMenuNotificationAppeared);
  subs_.Add<OnMinerEventButtonCreateEvent>(this, &EventController::OnMinerEventButtonCreate);
  // The qualified name is needed because the class has a method of the same name, which would hide
  // the event type here.
  subs_.Add<::eventmodes::miner::OnMinerEventButtonClick>(this, &EventController::OnMinerEventButtonClick);
  subs_.Add<::eventmodes::miner::OnGameEventPanelAppear>(this, &EventController::OnGameEventPanelAppear);
  subs_.Add<shop::OnOpenShopResourcesEvent>(this, &EventController::OnOpenShopResources);
}

void EventController::OnDestroy() {
  subs_.Clear();
  // The tracker holds the week's records, which go with this controller.
  if (EventQuestsTracker* tracker = questsTracker_.get()) tracker->SetQuests({});
}

// Returns the record that this controller keeps and shares with the caller, or null for an entry
// that cannot be used. While a week exists, a further entry gets a separate blank record, so the
// running week is not replaced.
std::shared_ptr<events::GameEventData> EventController::AddEvent(const engine::Json& entry) {
  if (eventData_) {
    auto blank = std::make_shared<events::GameEventData>();
    blank->eventType = events::GameEventType::time_mode;
    return blank;
  }
  if (!config_) {
    engine::Log::Error("Miner event entry skipped: no configuration");
    return nullptr;
  }
  engine::DateTime statDate;
  engine::DateTime announcementDate;
  try {
    // Both dates are read before anything is stored, so a bad one leaves the controller without a
    // week.
    const engine::DataReader reader(entry, "events configuration", "miner_event");
    statDate = events::RequiredDate(reader, "statDate");
    announcementDate = events::RequiredDate(reader, "announcementDate");
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Miner event entry skipped: ") + error.what());
    return nullptr;
  }
  const double days = (TimeManager::GetUtcNow() - statDate).TotalDays();
  // At 17.5 days after statDate, 17.5 / 7 = 2.5 is cut to week 2, which runs from day 14 to day
  // 21. Before statDate the quotient is negative, and max keeps the week at 0.
  const int week = std::max(0, static_cast<int>(std::trunc(days / 7.0)));
  auto data = std::make_shared<EventData>(*config_);
  data->eventNumber = week;
  data->startDate = statDate.AddDays(7.0 * week);
  data->endDate = statDate.AddDays(7.0 * week + 7.0);
  data->announcementDate = announcementDate;
  eventData_ = data;
  return data;
}

// Start of the week.

void EventController::OnTrialsLoaded() {
  // isInited_ stays false while the mode is locked or no entry has been added, so a later load
  // event can still start the week.
  if (isInited_) return;
  isUnlocked_ = events::GameEventsManager::Get().IsUnlocked();
  if (!isUnlocked_ || !eventData_) return;
  StartWeek();
  CheckAndSetEventButton();
  SetEventPanel();
  isInited_ = true;
}

void EventController::OnGameModeUnlock(const run::GameModeType& type) {
  // Does the start that OnTrialsLoaded skipped while the mode was locked. The flags set below make
  // a repeated unlock or a later load event do nothing.
  if (type != run::GameModeType::trials || isUnlocked_ || !eventData_) return;
  StartWeek();
  CheckAndSetEventButton();
  SetEventPanel();
  isUnlocked_ = true;
  isInited_ = true;
  // The start window is offered once the progress pass screen that shows the unlock closes.
  std::function<void()> earlier = std::move(progression::ProgressPassPanel::onPanelClose);
  // The slot holds one function, so the handler already there is moved into the new one and runs
  // first; a plain assignment would lose it. The controller is looked up when the panel closes, as
  // it may be gone by then.
  progression::ProgressPassPanel::onPanelClose = [earlier = std::move(earlier)] {
    if (earlier) earlier();
    if (EventController* controller = Get()) controller->CheckAndShowStartEventWindow();
  };
}

void EventController::StartWeek() {
  const engine::DateTime now = TimeManager::GetUtcNow();
  // A start in the future begins the countdown, a running week loads its progress, and a week past
  // its end does neither. The exact start moment counts as running.
  if (eventData_->startDate > now) {
    if (timer_) StopCoroutine(timer_);
    timer_ = StartCoroutine(AnounceTimer());
  } else if (now < eventData_->endDate) {
    SetProgressData();
  }
}

// Restores the stored progress if it belongs to this week, else begins a fresh one, and then
// connects the tracker, the timer and the screens. StartWeek comes here directly for a running
// week, AnounceTimer when its countdown ends.
void EventController::SetProgressData() {
  if (!eventData_) return;
  const std::string text = NetworkPrefs::GetString(EventData::kEventDataKey);
  bool restored = false;
  if (!text.empty()) {
    // With exceptions turned off, broken text parses to a discarded value. That is no object, so
    // it leads to a fresh week as well.
    const engine::Json document = engine::Json::parse(text, nullptr, false);
    const auto number = document.is_object() ? document.find("eventNumber") : document.end();
    if (!document.is_object()) {
      engine::Log::Error("The stored miner week is no JSON object; a fresh week");
    } else if (number != document.end() && number->is_number_integer() &&
               number->get<std::int64_t>() == eventData_->eventNumber) {
      // Progress stored for week 2 does not get here when eventNumber is 3. SetProgressData can
      // also refuse the document, and restored then stays false.
      restored = eventData_->SetProgressData(document);
    }
  }
  if (restored) {
    EventLevelData* current = eventData_->GetCurrentData();
    // A restored level without gems gets its field now. The field is random, so it is saved at
    // once and the next load does not draw a different one.
    if (current && current->gemsData.empty()) {
      current->GenerateField(*random_);
      SaveData();
    }
    // The weekly quests stay for the whole week.
    if (eventData_->quests.CanGenerateQuests()) {
      eventData_->quests.GenerateQuests();
      SaveData();
    }
  } else {
    StartFreshWeek();
  }
  if (EventQuestsTracker* tracker = questsTracker_.get()) {
    // Handed over only after the branches above, since both can change the quest records that the
    // tracker works on.
    tracker->SetQuests(eventData_->GetAllQuests());
    tracker->onCanClaimQuest = [this] { OnCanClaimQuest(); };
    // Progress can change often, so these writes are gathered instead of made one by one.
    tracker->onQuestProgressChange = [this] { SaveWithDelay(); };
  }
  // The previous countdown is stopped first, or two would tick side by side.
  if (timer_) StopCoroutine(timer_);
  timer_ = StartCoroutine(Timer());
  UpdateButtonPickaxes();
  SetEventPanel();
}

void EventController::StartFreshWeek() {
  EventData fresh(*config_);
  // Only the base part is copied over, so what it holds of the entry survives while the rest
  // returns to the configured start. The result is assigned into the existing object, so other
  // holders of the shared pointer see the fresh week too.
  static_cast<events::GameEventData&>(fresh) = static_cast<const events::GameEventData&>(*eventData_);
  *eventData_ = std::move(fresh);
  if (EventLevelData* current = eventData_->GetCurrentData()) current->GenerateField(*random_);
  eventData_->quests.GenerateQuests();
  eventData_->weeklyQuests.GenerateQuests();
  SaveData();
}

engine::Routine EventController::AnounceTimer() {
  while (eventData_) {
    const engine::DateTime now = TimeManager::GetUtcNow();
    if (now >= eventData_->startDate) {
      // SetProgressData stops whatever timer_ holds, which is this very routine, so the handle is
      // cleared before the call.
      timer_ = {};
      SetProgressData();
      co_return;
    }
    if (MinerEventButton* button = button_.get()) {
      const engine::TimeSpan remains = eventData_->startDate - now;
      button->UpdateComingSoonTimer(TimeManager::GetStartsInLocalizedTimeText(remains, kWhite, CountdownFormat(remains)));
    }
    co_await engine::WaitForSeconds{kStepSeconds};
  }
  timer_ = {};
}

engine::Routine EventController::Timer() {
  while (eventData_) {
    const engine::DateTime now = TimeManager::GetUtcNow();
    // Tested before anything else in the tick, so an expired week gets no new quests and no
    // further countdown text.
    if (now >= eventData_->endDate) {
      EndWeek();
      co_return;
    }
    EventData& data = *eventData_;
    MinerGameEventPanel* panel = eventPanel_.get();
    if (data.quests.CanGenerateQuests()) {
      data.quests.GenerateQuests();
      // The tracker still has the list from before the renewal and needs the new one to count
      // progress on it.
      if (EventQuestsTracker* tracker = questsTracker_.get()) tracker->SetQuests(data.GetAllQuests());
      SaveData();
      if (panel) {
        panel->SetNewQuests(data);
        panel->UpdateUI(data);
      }
    }
    if (MinerEventButton* button = button_.get()) {
      const std::string text = EndsInText(data.endDate - now, kWhite);
      button->UpdateTimer(text);
      if (panel) panel->UpdateTimer(text);
    }
    if (panel) panel->OnTimerUpdate(data);
    data.packsData.Update();
    data.shopData.RefreshAdCount();
    co_await engine::WaitForSeconds{kStepSeconds};
  }
  timer_ = {};
}

void EventController::EndWeek() {
  // A pending delayed write still belongs to the week.
  if (saving_) SaveData();
  if (MinerEventButton* button = button_.get()) button->DisableButton();
  button_ = nullptr;
  if (MinerGameEventPanel* panel = eventPanel_.get()) panel->Hide();
  eventPanel_ = nullptr;
  // The tracker lets go of the quest records before the week that holds them is released.
  if (EventQuestsTracker* tracker = questsTracker_.get()) tracker->SetQuests({});
  eventData_.reset();
  // Timer calls this and returns right after, so its handle is only cleared, not stopped.
  timer_ = {};
}

// Screens.

bool EventController::CanClaim() const {
  return eventData_ && (eventData_->quests.CanClaimQuest() || eventData_->weeklyQuests.CanClaimQuest());
}

void EventController::ShowClaimMarks() {
  // Asks both quest lists afresh, so one call can light the marks or clear them. It belongs after
  // a change to a quest's state.
  const bool claimable = CanClaim();
  if (MinerEventButton* button = button_.get()) button->ShowNotification(claimable);
  if (MineMenuNotification* notification = mainMenuNotification_.get()) notification->Show(claimable);
}

void EventController::UpdateButtonPickaxes() {
  if (MinerEventButton* button = button_.get(); button && eventData_) button->UpdatePickaxes(eventData_->pickaxes);
}

void EventController::CheckAndSetEventButton() {
  MinerEventButton* button = button_.get();
  if (!button || !eventData_) return;
  // Before the start the button gets only its coming-soon look, and AnounceTimer keeps that
  // countdown current.
  if (eventData_->startDate > TimeManager::GetUtcNow()) {
    button->ShowComingSoon();
    return;
  }
  button->ShowButton();
  button->UpdatePickaxes(eventData_->pickaxes);
  ShowClaimMarks();
}

void EventController::SetEventPanel() {
  MinerGameEventPanel* panel = eventPanel_.get();
  if (!panel || !eventData_) return;
  // Slots that are already filled are left alone, so this can run again for the same panel, as it
  // does when the week's progress is loaded. The data below is passed on every time.
  if (!panel->onBoardScreenClick) panel->onBoardScreenClick = Slot<&EventController::OnBoardScreenClick, int, int>();
  if (!panel->onCellClick) panel->onCellClick = Slot<&EventController::OnCellClick, int>();
  if (!panel->onGemClick) panel->onGemClick = Slot<&EventController::OnGemClick, int>();
  if (!panel->onClaimReward) panel->onClaimReward = Slot<&EventController::OnClaimReward>();
  if (!panel->onQuestClaim) panel->onQuestClaim = Slot<&EventController::OnDailyQuestClaim, int>();
  if (!panel->onWeeklyQuestClaim) panel->onWeeklyQuestClaim = Slot<&EventController::OnWeeklyQuestClaim, int>();
  if (!panel->onDailyRewardClaimClick) panel->onDailyRewardClaimClick = Slot<&EventController::OnDailyRewardClaimClick>();
  if (!panel->onPackPurchaseClick) panel->onPackPurchaseClick = Slot<&EventController::OnPackPurchaseClick, int>();
  if (!panel->onWatchADButtonClick) panel->onWatchADButtonClick = Slot<&EventController::OnWatchADButtonClick>();
  if (!panel->onBuyForCrystalsClick) panel->onBuyForCrystalsClick = Slot<&EventController::OnBuyForCrystals>();
  panel->Set(*eventData_);
  panel->UpdateUI(*eventData_);
}

void EventController::OnGameEventPanelAppear(MinerGameEventPanel* const& panel) {
  eventPanel_ = panel;
  // While the mode is locked the panel is only remembered; the load or unlock handler fills it
  // later.
  if (isUnlocked_) SetEventPanel();
}

void EventController::OnMinerEventButtonCreate(MinerEventButton* const& button) {
  button_ = button;
  if (isUnlocked_ && eventData_) CheckAndSetEventButton();
}

void EventController::OnMinerEventButtonClick() {
  MinerGameEventPanel* panel = eventPanel_.get();
  if (!eventData_ || !panel) return;
  // Refreshed before it shows, so the panel opens with the current week.
  panel->UpdateUI(*eventData_);
  panel->Show();
}

void EventController::OnMainMenuNotificationAppeared(MineMenuNotification* const& notification) {
  mainMenuNotification_ = notification;
  if (!notification) return;
  notification->Subscribe(Slot<&EventController::OnNotificationClick>());
  if (eventData_) notification->Show(CanClaim());
}

// Republished as the button's own event, so the menu mark and the button open the panel through
// one handler, OnMinerEventButtonClick.
void EventController::OnNotificationClick() { Bus().GetEvent<::eventmodes::miner::OnMinerEventButtonClick>().Publish(); }

void EventController::OnStartEventPanelAppeared(StartEventPanel* const& window) {
  startEventPanel_ = window;
  if (isUnlocked_ && eventData_) CheckAndShowStartEventWindow();
}

// Tried when the window appears and when the progress pass panel closes after an unlock. A week
// already marked as shown is skipped, and a call outside the week's dates marks nothing, so the
// offer stays open for a later call.
void EventController::CheckAndShowStartEventWindow() {
  StartEventPanel* window = startEventPanel_.get();
  if (!window || !eventData_ || eventData_->isStartEventShowed) return;
  const engine::DateTime now = TimeManager::GetUtcNow();
  if (eventData_->startDate > now || now >= eventData_->endDate) return;
  window->SetTimerText(EndsInText(eventData_->endDate - now, kStartWindowValue));
  window->Subscribe(Slot<&EventController::OnGoButtonClick>());
  window->Show();
  eventData_->StartEventShowed();
  // Written at once instead of with the delay, so the mark does not wait for another change.
  SaveData();
}

void EventController::OnGoButtonClick() {
  MinerGameEventPanel* panel = eventPanel_.get();
  if (!panel || !eventData_) return;
  panel->UpdateUI(*eventData_);
  panel->Show();
}

void EventController::OnOpenShopResources() {
  if (MinerGameEventPanel* panel = eventPanel_.get()) panel->Hide();
}

void EventController::OnStartQuestClick(const int& number) {
  // The panel closes even when the quest turns out to be unknown.
  if (MinerGameEventPanel* panel = eventPanel_.get()) panel->Hide();
  const events::QuestGameEventQuestData* quest = eventData_ ? eventData_->quests.GetQuest(number) : nullptr;
  if (!quest || !quest->config) {
    engine::Log::Error("Miner quest start: no daily quest " + std::to_string(number) + "; ignored");
    return;
  }
  const auto kind = static_cast<int>(quest->config->questType);
  // Compares the numeric values of the enum, so the quest types between these two must stay next
  // to each other. A type inserted among them would open the game events panel too.
  if (kind >= static_cast<int>(GameEventQuestType::killMobsTrials) &&
      kind <= static_cast<int>(GameEventQuestType::killBossesExpedition)) {
    Bus().GetEvent<events::OnGameEventPanelOpenClickEvent>().Publish();
  } else if (quest->config->questType == GameEventQuestType::upgardeItem) {
    Bus().GetEvent<items::CharacterButtonClickEvent>().Publish();
  } else if (quest->config->questType == GameEventQuestType::collectBattlePassRewards) {
    Bus().GetEvent<progression::OnOpenBattlePassPanelClickEvent>().Publish();
    Bus().GetEvent<progression::OnBattlePassRewardsTabClickEvent>().Publish();
  }
}

// Saving.

void EventController::SaveData() {
  // This write holds the whole week, so a pending delayed one has nothing to add and is cancelled.
  if (saving_) {
    StopCoroutine(saving_);
    saving_ = {};
  }
  if (eventData_) NetworkPrefs::SetString(EventData::kEventDataKey, eventData_->GetJsonForSave());
}

void EventController::SaveWithDelay() {
  // Each call restarts the wait, so a run of quick changes ends in one write, kSaveDelaySeconds
  // after the last of them.
  if (saving_) StopCoroutine(saving_);
  saving_ = StartCoroutine(WaitAndSave());
}

engine::Routine EventController::WaitAndSave() {
  co_await engine::WaitForSeconds{kSaveDelaySeconds};
  // Cleared before SaveData, which would otherwise stop the routine it is being called from.
  saving_ = {};
  SaveData();
}

// Board.

void EventController::OnBoardScreenClick(int pixelX, int pixelY) {
  MinerGameEventPanel* panel = eventPanel_.get();
  // Nothing in the week changes here: opened cells and collected gems are recorded by OnCellClick
  // and OnGemClick. The pickaxe count goes along with the pixel.
  if (panel && eventData_ && eventData_->GetCurrentData()) panel->ClickOnBoard(pixelX, pixelY, eventData_->pickaxes);
}

void EventController::OnCellClick(int cellNumber) {
  EventLevelData* level = eventData_ ? eventData_->GetCurrentData() : nullptr;
  if (!level) return;
  // With a gridSize of 4 the accepted numbers are 0 to 15, so 16 is refused.
  const int size = level->config->boardConfig.gridSize;
  // A cell off the board would make the stored week unreadable, and an open one costs nothing.
  if (cellNumber < 0 || cellNumber >= size * size || level->IsCellOpened(cellNumber) || eventData_->pickaxes < 1) {
    engine::Log::Error("Miner board: cell " + std::to_string(cellNumber) + " cannot be opened; ignored");
    return;
  }
  // The pickaxe is paid only after every check has passed, so a refused click costs nothing.
  eventData_->RemovePickaxes(1);
  eventData_->OpenCell(cellNumber);
  if (MinerGameEventPanel* panel = eventPanel_.get()) panel->UpdateUI(*eventData_);
  UpdateButtonPickaxes();
  // Digging brings many clicks in a row, which the delay turns into few writes.
  SaveWithDelay();
}

void EventController::OnGemClick(int gemNumber) {
  EventLevelData* level = eventData_ ? eventData_->GetCurrentData() : nullptr;
  // Doubles as the range check: only a number with a gem behind it may index gemsData below.
  const GemConfig* gem = level ? level->GetGemConfig(gemNumber) : nullptr;
  if (!gem) {
    engine::Log::Error("Miner board: no gem " + std::to_string(gemNumber) + "; ignored");
    return;
  }
  const GemData& data = level->gemsData[static_cast<std::size_t>(gemNumber)];
  // A gem already taken or still covered is passed over without a log entry, unlike an unknown
  // number.
  if (data.isCollected || !data.IsOpened(level->openedCells)) return;
  // Recorded and queued for saving before the animation starts, so the gem counts even if the
  // animation never reports back.
  eventData_->CollectGem(gemNumber);
  SaveWithDelay();
  if (MinerGameEventPanel* panel = eventPanel_.get()) {
    panel->ShowGemAnimation(gemNumber, gem->image, [] {
      if (EventController* controller = Get()) controller->OnGemAnimationFinish();
    });
  }
}

void EventController::OnGemAnimationFinish() {
  MinerGameEventPanel* panel = eventPanel_.get();
  const EventLevelData* level = eventData_ ? eventData_->GetCurrentData() : nullptr;
  if (!panel || !level) return;
  // True only after the gem that completes the level; earlier gems just refresh the panel.
  if (level->CanClaim()) {
    panel->OnAllGemsCollected();
    backend::GameAnalytics::SendEvent("miner_gems_collected", "miner_gems_collected", std::to_string(eventData_->level), true);
  }
  panel->UpdateUI(*eventData_);
}

void EventController::OnClaimReward() {
  EventLevelData* level = eventData_ ? eventData_->GetCurrentData() : nullptr;
  if (!level || !level->CanClaim()) return;
  // The level number, the start point and the reward are taken now, because SetNextLevel below
  // moves the week on and the analytics entry needs the claimed level.
  const int claimed = eventData_->level;
  MinerGameEventPanel* panel = eventPanel_.get();
  engine::Transform* start = panel ? panel->GetRewardAnimationPoint(claimed) : nullptr;
  const items::Reward reward = level->config->reward;
  // Marked before the grant, because a pickaxes reward saves inside ClaimReward. Without the mark
  // that write would hold the pickaxes together with a level that can still be claimed.
  level->isClaimed = true;
  ClaimReward(reward, start);
  eventData_->SetNextLevel(*random_);
  SaveData();
  // Looked up again, since the events published during the grant may have changed which panel
  // exists.
  panel = eventPanel_.get();
  // Without a further level there is no current data, and the panel is not moved on.
  if (panel && eventData_->GetCurrentData()) panel->SetNextLevel(*eventData_);
  backend::GameAnalytics::SendEvent("miner_claim_reward", "miner_claim_reward", std::to_string(claimed), true);
}

// Hands out a level's reward according to its kind. startPoint only serves the animations and may
// be null when there is no panel. The pickaxes case needs a running week.
void EventController::ClaimReward(const items::Reward& reward, engine::Transform* startPoint) {
  switch (reward.rewardType) {
    case core::RewardType::gold: {
      shop::GoldRewardArgs args;
      args.amount = reward.count;
      args.from = startPoint;
      args.spread = kRewardSpread;
      // Nothing is added to the gold here; the amount travels with the event.
      Bus().GetEvent<shop::OnGoldPurchasedEvent>().Publish(args);
      break;
    }
    case core::RewardType::crystals:
      // The credit is made here, and the event that follows carries the amount and the start point
      // on to its listeners.
      shop::Crystals::AddEarned(reward.count, kSource);
      Bus().GetEvent<shop::OnCrystalsRewardEventGet>().Publish(shop::CrystalsRewardArgs{reward.count, startPoint, kRewardSpread});
      break;
    case core::RewardType::chest:
      Bus().GetEvent<shop::OnOpenChestEvent>().Publish(reward.chest);
      break;
    case core::RewardType::ingots: {
      items::ItemsController* owned = items::ItemsController::Get();
      if (!owned) {
        engine::Log::Error("Miner level reward: no owned-items store; ingots not granted");
        break;
      }
      owned->AddItemResourceAndSave(reward.count);
      const ui::LeftMenu* menu = engine::Singleton<ui::LeftMenu>::Get();
      const engine::Transform* to = menu ? menu->characterButtonPoint() : nullptr;
      offers::RewardsUIAnimationController* animator = offers::RewardsUIAnimationController::Get();
      // The ingots are already stored at this point, so a missing animator, menu button or start
      // point costs only the flight.
      if (animator && to && startPoint) animator->PlayIngotsAnimation(reward.count, startPoint->position(), to->position());
      break;
    }
    case core::RewardType::pickaxes:
      eventData_->AddPickaxes(reward.count);
      SaveData();
      if (MinerGameEventPanel* panel = eventPanel_.get()) panel->UpdatePickaxes(eventData_->pickaxes);
      UpdateButtonPickaxes();
      break;
    case core::RewardType::hero:
    case core::RewardType::heroSkin:
    case core::RewardType::heroParts:
    case core::RewardType::item:
      progression::GrantRosterOrItemReward(reward, "Miner level reward");
      break;
  }
}

// Daily gifts.

void EventController::OnDailyRewardClaimClick() {
  if (!eventData_) return;
  // The count of gifts taken is also the index of the next one: after two claims it is 2, the
  // third day.
  const int day = eventData_->dailyRewardsData.rewardsCollected;
  const std::vector<DailyRewards>& days = config_->dailyRewardsConfig.dailyRewards;
  if (day < 0 || day >= static_cast<int>(days.size()) || !eventData_->CanCollectDailyReward()) {
    engine::Log::Error("Miner daily gift: day " + std::to_string(day) + " cannot be collected; ignored");
    return;
  }
  ui::PleaseWaitPanel::ShowWithDelay(kPleaseWaitDelaySeconds);
  // The week does not change here. Its pickaxes and its day counter move in OnSuccess, after the
  // transaction has reported the grant.
  shop::MinerDailyRewardTransaction transaction(
      Rewards(days[static_cast<std::size_t>(day)].rewards), [] { ui::PleaseWaitPanel::Hide(); },
      [](const std::vector<shop::RewardData>& granted) {
        if (EventController* controller = Get()) controller->OnSuccess(granted);
      });
  transaction.StartTransaction();
}

void EventController::OnSuccess(std::vector<shop::RewardData> granted) {
  ui::PleaseWaitPanel::Hide();
  if (!eventData_) return;
  // Read before OnDailyRewardCollected changes the counter, since the pickaxes and the analytics
  // entry belong to the day just claimed.
  const int day = eventData_->dailyRewardsData.rewardsCollected;
  eventData_->AddPickaxes(config_->dailyRewardsConfig.dailyRewards[static_cast<std::size_t>(day)].GetPickaxes());
  eventData_->OnDailyRewardCollected();
  SaveData();
  if (MinerGameEventPanel* panel = eventPanel_.get()) {
    panel->UpdateDailyRewards(eventData_->dailyRewardsData.rewardsCollected, eventData_->CanCollectDailyReward());
  }
  UpdateButtonPickaxes();
  // Started after the counter has moved, because the routine works back from it to the claimed
  // day.
  StartCoroutine(PlayDailyRewardsAnimation(std::move(granted)));
  backend::GameAnalytics::SendEvent("miner_daily_reward", "miner_daily_reward", std::to_string(day), true);
}

engine::Routine EventController::PlayDailyRewardsAnimation(std::vector<shop::RewardData> granted) {
  // The copy keeps the record alive if EndWeek releases eventData_ during the wait.
  const std::shared_ptr<EventData> data = eventData_;
  // After the claim of day 0 the counter is 1, and 1 - 1 gives row 0 again.
  const int day = data->dailyRewardsData.rewardsCollected - 1;
  const int pickaxes = config_->dailyRewardsConfig.dailyRewards[static_cast<std::size_t>(day)].GetPickaxes();
  MinerGameEventPanel* panel = eventPanel_.get();
  if (!panel) co_return;
  // Counts pickaxes that are granted but still in flight, and is raised before the panel starts
  // them. Without a panel the routine has already returned, so nothing stays counted.
  data->PickaxesAnimation += pickaxes;
  panel->PlayPickaxesDailyRewardAnimation(data, pickaxes, day);
  co_await engine::WaitForSeconds{kRewardFlightSeconds};
  // The panel may have gone or been replaced during the wait, so the ref is read again.
  if (MinerGameEventPanel* later = eventPanel_.get()) later->PlayDailyRewardAnimation(day, std::move(granted));
}

// Packs.

void EventController::OnPackPurchaseClick(int number) {
  // buying_ lets one store purchase run at a time; further pack clicks are dropped until a
  // transaction callback clears it.
  if (!eventData_ || buying_) return;
  const std::vector<RewardsPack>& packs = config_->minerPacksConfig.packs;
  if (number < 0 || number >= static_cast<int>(packs.size())) {
    engine::Log::Error("Miner packs: no pack " + std::to_string(number) + "; ignored");
    return;
  }
  const RewardsPack& pack = packs[static_cast<std::size_t>(number)];
  // Kept for OnPurchaseSuccess, which is told what was granted but not for which pack.
  packNumber_ = number;
  // A pack with a store id is bought; one without can only be earned by an advert.
  if (!pack.iapID.empty()) {
    // A store pack is sold once a week.
    if (eventData_->packsData.IsPackPurchased(number)) {
      engine::Log::Error("Miner packs: pack " + std::to_string(number) + " was bought this week; ignored");
      return;
    }
    // Set after the bought check, so a refused pack does not block the next click.
    buying_ = true;
    packTransaction_ = std::make_unique<shop::MinerPackTransaction>(
        pack.iapID, pack.price, Rewards(pack.rewards),
        [] {
          if (EventController* controller = Get()) controller->buying_ = false;
        },
        [](const std::vector<shop::RewardData>& granted) {
          if (EventController* controller = Get()) controller->OnPurchaseSuccess(granted);
        });
    // The pack's pickaxes and its bought mark are written with its grant.
    EventData after = *eventData_;
    // Applied to a copy, so a purchase that fails leaves nothing to undo in the live week. With 5
    // pickaxes and a pack of 10, the grant stores 15 while the live week still has 5.
    after.AddPickaxes(pack.GetPickaxes());
    after.OnPackPurchased(number);
    packTransaction_->AddPurchaseData(EventData::kEventDataKey, after.GetJsonForSave());
    packTransaction_->StartTransaction();
    return;
  }
  if (pack.adsCount <= 0) return;
  backend::ADSController* ads = engine::Singleton<backend::ADSController>::Get();
  // The week's own advert allowance for packs, separate from the pack's adsCount tested above.
  if (!ads || eventData_->packsData.adsCount <= 0) return;
  // The advert's pack is kept with it, whatever is pressed while it runs.
  ads->CheckAD(
      [number] {
        backend::ADSController* ready = engine::Singleton<backend::ADSController>::Get();
        if (ready) ready->ShowAds([number](backend::ShowResult result) {
          if (EventController* controller = Get()) controller->OnAdsForPackFinish(number, result);
        });
      },
      {});
}

void EventController::OnPurchaseSuccess(std::vector<shop::RewardData> granted) {
  buying_ = false;
  if (!eventData_) return;
  const RewardsPack& pack = config_->minerPacksConfig.packs[static_cast<std::size_t>(packNumber_)];
  // Repeats on the live week the two changes that were written with the grant. Memory catches up
  // with the stored state here, so the pack is not counted twice.
  eventData_->AddPickaxes(pack.GetPickaxes());
  eventData_->OnPackPurchased(packNumber_);
  UpdateButtonPickaxes();
  SaveData();
  StartCoroutine(PlayPacksRewardsAnimation(packNumber_, std::move(granted)));
  backend::GameAnalytics::SendEvent("miner_pack_purchased", "miner_pack_purchased", std::to_string(packNumber_), true);
}

engine::Routine EventController::PlayPacksRewardsAnimation(int packNumber, std::vector<shop::RewardData> granted) {
  const std::shared_ptr<EventData> data = eventData_;
  const int pickaxes = config_->minerPacksConfig.packs[static_cast<std::size_t>(packNumber)].GetPickaxes();
  MinerGameEventPanel* panel = eventPanel_.get();
  // The pickaxes are already saved by the caller, so leaving here skips only the show.
  if (!panel || !data) co_return;
  data->PickaxesAnimation += pickaxes;
  panel->PlayPickaxesPackAnimation(data, pickaxes, packNumber);
  co_await engine::WaitForSeconds{kRewardFlightSeconds};
  if (MinerGameEventPanel* later = eventPanel_.get()) later->PlayPackAnimation(packNumber, std::move(granted));
}

void EventController::OnAdsForPackFinish(int packNumber, backend::ShowResult result) {
  // An advert that did not succeed grants nothing, and neither does one that ends after the week
  // has been dropped.
  if (result != backend::ShowResult::Success || !eventData_) return;
  packNumber_ = packNumber;
  const int pickaxes = config_->minerPacksConfig.packs[static_cast<std::size_t>(packNumber)].GetPickaxes();
  eventData_->AddPickaxes(pickaxes);
  eventData_->OnAdsPackCollected();
  UpdateButtonPickaxes();
  // The grant is saved before any animation, so it does not depend on the panel.
  SaveData();
  if (MinerGameEventPanel* panel = eventPanel_.get()) {
    eventData_->PickaxesAnimation += pickaxes;
    panel->PlayPickaxesPackAnimation(eventData_, pickaxes, packNumber_);
    // After the flight, which shows its slot as bought: an advert pack stays on offer.
    panel->UpdatePacks(*eventData_);
  }
}

// The pickaxes shop.

void EventController::OnBuyForCrystals() {
  if (!eventData_) return;
  const PickaxesShopConfig& shop = config_->shopConfig;
  // Tested before anything is taken, so too few crystals only raise the fail event.
  if (!shop::Crystals::CanBuy(shop.crystalsPrice)) {
    Bus().GetEvent<shop::OnPurchaseForCrystalsFailEvent>().Publish();
    return;
  }
  // Reports how the price was split between earned and bought crystals, which the analytics entry
  // passes on.
  const shop::Crystals::Spent spent = shop::Crystals::ReduceCrystals(shop.crystalsPrice);
  backend::GameAnalytics::SendEvent("PickaxesByCrystals", "pickaxes_by_crystals",
                                    engine::Json{{"crystals_earned_spent", spent.earned}, {"crystals_buyed_spent", spent.buyed}},
                                    true);
  shop::Crystals::UpdateCrystals();
  eventData_->AddPickaxes(shop.pickaxesForCrystals);
  UpdateButtonPickaxes();
  SaveData();
  if (MinerGameEventPanel* panel = eventPanel_.get()) panel->OnBuyPickaxeComplete(eventData_, shop.pickaxesForCrystals);
}

void EventController::OnWatchADButtonClick() {
  backend::ADSController* ads = engine::Singleton<backend::ADSController>::Get();
  // The conditions come before the wait panel, so a click that cannot lead to an advert shows
  // nothing.
  if (!eventData_ || eventData_->shopData.ADcount <= 0 || !ads || !ads->canShowAds()) return;
  ui::PleaseWaitPanel::ShowWithDelay(kPleaseWaitDelaySeconds);
  ads->CheckAD(
      [] {
        if (EventController* controller = Get()) controller->OnAdReady();
      },
      [] { ui::PleaseWaitPanel::Hide(); });
}

void EventController::OnAdReady() {
  // Hidden before the advert starts. The pickaxe is not granted until OnAdShowed gets a Success.
  ui::PleaseWaitPanel::Hide();
  if (backend::ADSController* ads = engine::Singleton<backend::ADSController>::Get()) {
    ads->ShowAds([](backend::ShowResult result) {
      if (EventController* controller = Get()) controller->OnAdShowed(result);
    });
  }
}

void EventController::OnAdShowed(backend::ShowResult result) {
  if (result != backend::ShowResult::Success || !eventData_) return;
  PickaxesShopData& shop = eventData_->shopData;
  shop.ADcount -= 1;
  eventData_->AddPickaxes(1);
  UpdateButtonPickaxes();
  // Only the advert that uses up the allowance sets the refresh time. From 2 left, the first gives
  // 1 and sets nothing, and the second gives 0 and puts the refresh one day ahead.
  if (shop.ADcount == 0) shop.ADRefreshTime = TimeManager::GetUtcNow().AddDays(1.0);
  SaveData();
  // One pickaxe granted, one icon flown.
  if (MinerGameEventPanel* panel = eventPanel_.get()) panel->OnBuyPickaxeComplete(eventData_, 1);
}

// Quests.

void EventController::OnCanClaimQuest() {
  MinerGameEventPanel* panel = eventPanel_.get();
  if (!panel || !eventData_) return;
  panel->UpdateUI(*eventData_);
  panel->UpdateQuests(*eventData_);
  // The tracker has just reported a claimable quest, so both marks are lit directly without asking
  // CanClaim.
  if (MinerEventButton* button = button_.get()) button->ShowNotification(true);
  if (MineMenuNotification* notification = mainMenuNotification_.get()) notification->Show(true);
}

void EventController::OnDailyQuestClaim(int number) {
  if (eventData_) ClaimQuest(eventData_->quests, number, false);
}

void EventController::OnWeeklyQuestClaim(int number) {
  if (eventData_) ClaimQuest(eventData_->weeklyQuests, number, true);
}

void EventController::ClaimQuest(EventQuests& quests, int number, bool isWeekly) {
  events::QuestGameEventQuestData* quest = quests.GetQuest(number);
  // A completed quest is refused, so a second click on the same claim pays nothing.
  if (!quest || !quest->config || quest->isComplete || !quest->IsExperienceFull()) {
    engine::Log::Error(std::string("Miner quests: ") + (isWeekly ? "weekly" : "daily") + " quest " + std::to_string(number) +
                       " cannot be claimed; ignored");
    return;
  }
  const int points = quest->ConfigPoints();
  // Raised together with the pickaxes and before the redraw, so the panel can tell the points in
  // flight from those already landed. A quest worth 3 adds 3 to both counts.
  eventData_->PickaxesAnimation += points;
  eventData_->AddPickaxes(points);
  // Completed before the redraw and ShowClaimMarks, so neither works from the quest's old state.
  quest->SetComplete();
  MinerGameEventPanel* panel = eventPanel_.get();
  if (panel) {
    panel->UpdateUI(*eventData_);
    if (isWeekly) panel->UpdateWeeklyQuests(*eventData_);
  }
  SaveWithDelay();
  ShowClaimMarks();
  UpdateButtonPickaxes();
  if (panel) {
    panel->PlayQuestPickaxesAnimation(eventData_, number, points, isWeekly);
  } else {
    // No icons fly without the panel.
    eventData_->PickaxesAnimation -= points;
  }
  // Weekly claims are reported with the quest's level as well as its type, daily ones with the
  // type alone.
  const std::string kind(events::GameEventQuestTypeName(quest->config->questType));
  if (isWeekly) {
    backend::GameAnalytics::SendEvent("miner_claim_weekly_quest", "miner_claim_weekly_quest",
                                      engine::Json{{"type", kind}, {"level", std::to_string(quest->level)}}, true);
  } else {
    backend::GameAnalytics::SendEvent("miner_claim_quest", "miner_claim_quest", kind, true);
  }
}

}  // namespace eventmodes::miner
