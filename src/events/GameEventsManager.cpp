/*
 * Keeps the running and announced game events of one client and the pass progress of the event
 * being played. The login event starts everything: the configuration text is parsed entry by
 * entry, each entry goes to the reader for its kind, and the results are sorted by date into two
 * lists. A selected event then becomes the current one, and points, claims, purchases and run
 * results all work on it. Changes to the pass are made on the shared event object first and then
 * written to the synced store under a key built from the event number. The current event is held
 * separately from the lists, so it stays usable after it has left them.
 */
#include "src/events/GameEventsManager.h"

#include <optional>
#include <string>

#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "src/backend/config/GameConfigManager.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/GameModeLooks.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/core/time/TimeManager.h"
#include "src/eventmodes/HeroicChallengeGameEvent.h"
#include "src/eventmodes/HeroicChallengeGameEventData.h"
#include "src/eventmodes/LastStandGameEvent.h"
#include "src/eventmodes/LastStandWinStreak.h"
#include "src/eventmodes/miner/EventController.h"
#include "src/events/ActiveGameEventsRecord.h"
#include "src/events/GameEventRunEvents.h"
#include "src/events/GameEventType.h"
#include "src/events/GameEventsRoutines.h"
#include "src/events/HeroicPassRewardGrant.h"
#include "src/events/QuestsGameEvent.h"
#include "src/modes/expedition/ExpeditionController.h"
#include "src/modes/PointsEvents.h"

namespace events {
namespace {

// The event modes' unlock flags in the server-synced store.
constexpr const char* kHeroicUnlockedKey = "HeroicChallengeUnlocked";
// IsUnlocked reads this flag and the one above as integers, where exactly 1 means unlocked and an
// absent key reads as 0.
constexpr const char* kLastStandUnlockedKey = "SurvivalChallengeUnlocked";
constexpr float kGoldenTicketCoef = 1.5f;

// Gives no type for a missing key, a value that is not text or an unknown name. The string check
// has to come before get_ref, which throws on a value of another kind.
std::optional<GameEventType> EventTypeOf(const engine::Json& entry) {
  const auto found = entry.find("eventType");
  if (found == entry.end() || !found->is_string()) return std::nullopt;
  return FindGameEventType(found->get_ref<const std::string&>());
}

core::GlobalEventManager& EventsBus() { return core::GlobalEventManager::Get(); }

}  // namespace

GameEventsManager& GameEventsManager::Get() { return engine::Singleton<GameEventsManager>::Get(); }

// The finish queue calls back through this, so the manager must stay at one address for as long as
// the queue can report accepted scores.
GameEventsManager::GameEventsManager()
    : finishes_([this](int eventNumber, int score) { OnFinishAccepted(eventNumber, score); }) {
  subs_.Add<core::LoginNetPrefsReadyEvent>(this, &GameEventsManager::OnPrefsLoaded);
  subs_.Add<OnGameEventSelectButtonClickEvent>(this, &GameEventsManager::OnSelectButtonClick);
  subs_.Add<OnGameEventLevelFinishEvent>(this, &GameEventsManager::OnGameEventLevelFinish);
  subs_.Add<modes::OnPointsGotEvent>(this, &GameEventsManager::OnPointsGot);
  subs_.Add<OnHeroicPassFreeRewardGetEvent>(this, &GameEventsManager::ClaimFreeReward);
  subs_.Add<OnHeroicPassAdditionalRewardGetEvent>(this, &GameEventsManager::ClaimPassReward);
}

// Loading and the lists.

void GameEventsManager::OnPrefsLoaded() {
  // A failed load leaves isLoaded_ false, so the next login event tries again. Once loading has
  // succeeded, later login events keep the lists and only settle a pending streak result.
  if (!isLoaded_) {
    isLoaded_ = LoadEvents();
  } else {
    SettleWinStreak();
  }
  // Scores kept from an earlier session go out once the events are known, so an accepted one
  // finds its event for the rank reward.
  if (isLoaded_) finishes_.Resume();
  // Removals resume even when the events have not loaded, unlike the finished runs above.
  removals_.Resume();
}

// Applies the stored result of a streak run once: with a count of 3, a win gives 4 and any other
// pending result gives 0. The state goes back to none before the record is saved, so a second call
// finds nothing to settle. The method stops after the first event with a pending result.
void GameEventsManager::SettleWinStreak() {
  for (const auto& event : activeEvents_) {
    if (event->eventType != GameEventType::last_stand_win_streak) continue;
    auto* streak = dynamic_cast<GameEventChallengeData*>(event.get());
    if (!streak || streak->winStreakGameState == WinStreakGameState::none) continue;
    streak->winStreakCount = streak->winStreakGameState == WinStreakGameState::win ? streak->winStreakCount + 1 : 0;
    streak->winStreakGameState = WinStreakGameState::none;
    SaveHeroicPassData(*streak);
    return;
  }
}

bool GameEventsManager::LoadEvents() {
  const std::optional<std::string> text = backend::GameConfigManager::GetEventsJson();
  // No text means the configuration is not there yet: the lists stay as they are and no ready
  // event is published. An empty text counts as loaded, so it also keeps the lists but does
  // publish and return true.
  if (!text) return false;
  if (!text->empty()) {
    activeEvents_.clear();
    announceEvents_.clear();
    // With exceptions turned off, malformed text gives a discarded value. It fails the array check
    // and ends as two empty lists instead of a throw.
    const engine::Json entries = engine::Json::parse(*text, nullptr, false);
    if (!entries.is_array()) engine::Log::Error("The events configuration is no JSON array; no events");
    // One clock reading serves the whole pass, so all entries are sorted against the same moment.
    const engine::DateTime now = core::TimeManager::GetUtcNow();
    // When the root is no array, an empty one is looped over instead. The temporary made here
    // lives until the loop ends, so the entry references stay valid.
    for (const engine::Json& entry : entries.is_array() ? entries : engine::Json::array()) {
      std::shared_ptr<GameEventData> event = AddEvent(entry);
      // Both borders count as running: an event that ends or starts exactly now is active. One
      // whose announcement date is still ahead goes into neither list.
      if (!event || event->endDate < now) continue;
      if (event->startDate > now) {
        if (event->announcementDate <= now) announceEvents_.push_back(std::move(event));
        continue;
      }
      activeEvents_.push_back(std::move(event));
    }
  }
  // Published after both lists are filled, so listeners can read them straight away.
  EventsBus().GetEvent<OnGameEventManagerReadyEvent>().Publish();
  return true;
}

std::shared_ptr<GameEventData> GameEventsManager::AddEvent(const engine::Json& entry) {
  // The object check comes first because EventTypeOf looks up a key, and an entry that is a number
  // or text has none.
  const std::optional<GameEventType> type = entry.is_object() ? EventTypeOf(entry) : std::nullopt;
  if (!type) {
    engine::Log::Error("An events configuration entry has no known \"eventType\"; skipped");
    return nullptr;
  }
  switch (*type) {
    case GameEventType::heroic_challenge:
      return eventmodes::HeroicChallengeGameEvent::AddEvent(entry);
    case GameEventType::last_stand:
      return eventmodes::LastStandGameEvent::AddEvent(entry);
    case GameEventType::last_stand_win_streak:
      return eventmodes::LastStandWinStreak::AddEvent(entry);
    case GameEventType::quests_event:
      // Quests and miner entries are read by live controllers, which can be absent. The entry is
      // then logged and dropped, and the caller skips the null.
      if (QuestsGameEvent* quests = QuestsGameEvent::Get()) return quests->AddEvent(entry);
      engine::Log::Error("A quests event entry came before its controller; skipped");
      return nullptr;
    case GameEventType::miner_event:
      if (auto* miner = eventmodes::miner::EventController::Get()) return miner->AddEvent(entry);
      engine::Log::Error("A miner event entry came before the game's controllers; skipped");
      return nullptr;
    // The chest event is the older events system's; the two mode kinds have no record.
    case GameEventType::time_mode:
    case GameEventType::survival_mode:
    case GameEventType::unique_chest:
      return nullptr;
    default:
      // Reading the key directly is fine here: EventTypeOf has already found it and shown that it
      // holds text. On a const object a missing key would be undefined behaviour.
      engine::Log::Warning("An events configuration entry of type " + entry["eventType"].get<std::string>() +
                           " has no reader in this build; skipped");
      return nullptr;
  }
}

// Rebuilds both lists from the events already loaded, without reading the configuration again.
// Pointers are moved out of the old vectors, which hold nulls until the new ones replace them at
// the end, so nothing may read the members in between.
void GameEventsManager::UpdateEvents() {
  const engine::DateTime now = core::TimeManager::GetUtcNow();
  std::vector<std::shared_ptr<GameEventData>> active;
  std::vector<std::shared_ptr<GameEventData>> announced;
  for (auto& event : activeEvents_) {
    if (event->endDate >= now) active.push_back(std::move(event));
  }
  for (auto& event : announceEvents_) {
    // An announced event counts as started from the exact start time, the same border LoadEvents
    // uses.
    if (event->startDate <= now) {
      active.push_back(std::move(event));
    } else if (event->announcementDate <= now) {
      announced.push_back(std::move(event));
    }
  }
  activeEvents_ = std::move(active);
  announceEvents_ = std::move(announced);
}

std::shared_ptr<GameEventChallengeData> GameEventsManager::GetEventDataByNumber(int eventNumber) const {
  for (const auto& event : activeEvents_) {
    if (event->eventNumber != eventNumber) continue;
    // An event with the right number but another record type does not end the search; a later one
    // can still match.
    if (auto challenge = std::dynamic_pointer_cast<GameEventChallengeData>(event)) return challenge;
  }
  return nullptr;
}

std::shared_ptr<eventmodes::HeroicChallengeGameEventData> GameEventsManager::GetHeroicChallengeEventData() const {
  for (const auto& event : activeEvents_) {
    if (event->eventType != GameEventType::heroic_challenge) continue;
    if (auto heroic = std::dynamic_pointer_cast<eventmodes::HeroicChallengeGameEventData>(event)) return heroic;
  }
  return nullptr;
}

bool GameEventsManager::IsUnlocked() const {
  return modes::ExpeditionController::isUnlock() || backend::NetworkPrefs::GetInt(kHeroicUnlockedKey, 0) == 1 ||
         backend::NetworkPrefs::GetInt(kLastStandUnlockedKey, 0) == 1;
}

const std::string& GameEventsManager::modeIcon() const { return core::GameModeLooks::Get().gameEvents.icon; }

std::string GameEventsManager::GetModeName() const {
  return engine::Localization::Translate(core::GameModeLooks::Get().gameEvents.name);
}

float GameEventsManager::GetPointsCoef() const {
  // Without a current event the factor is 1, so callers can multiply without checking for one.
  return currentEventData_ && currentEventData_->isGolenTicketChoose ? kGoldenTicketCoef : 1.0f;
}

void GameEventsManager::OnSelectButtonClick(const std::shared_ptr<GameEventChallengeData>& data) {
  // Only the pointer changes here. A points batch already running keeps the event it began with.
  currentEventData_ = data;
}

// Points.

void GameEventsManager::OnPointsGot(const int& points) {
  // Points are summed first and written once. If 10 points arrive and 5 more follow within the
  // wait, the event gets 15 with a single store write.
  totalPoints_ += points;
  if (batchRunning_) return;
  GameEventsRoutines* routines = GameEventsRoutines::Get();
  if (!routines) {
    // No object to wait on: the points go in at once rather than being lost.
    EndPointsBatch();
    return;
  }
  batchRunning_ = true;
  // Fixes the receiver at the first point, so choosing another event during the wait does not send
  // these points there.
  batchEvent_ = currentEventData_;
  // The wait runs on another object and can outlast this manager. The weak pointer expires with
  // alive_, and the callback then leaves the dead this untouched.
  const std::weak_ptr<int> alive = alive_;
  routines->After(kPointsBatchSeconds, false, [this, alive] {
    if (!alive.expired()) EndPointsBatch();
  });
}

void GameEventsManager::EndPointsBatch() {
  // A running batch pays the event held since its first point; the direct call from OnPointsGot
  // has no batch and uses the current event. If the chosen one is null, the sum is cleared below
  // without being credited.
  const std::shared_ptr<GameEventChallengeData> event = batchRunning_ ? std::move(batchEvent_) : currentEventData_;
  if (totalPoints_ > 0 && event) {
    event->points += totalPoints_;
    SaveHeroicPassData(*event);
  }
  // All three fields are reset together, so the next point opens a new batch with its own wait and
  // event.
  batchRunning_ = false;
  batchEvent_.reset();
  totalPoints_ = 0;
}

// Bypasses the batch: the points are credited and written at once, and a pending batch total is
// left alone.
void GameEventsManager::AddPoints(int points) {
  if (!currentEventData_) return;
  currentEventData_->points += points;
  SaveHeroicPassData(*currentEventData_);
}

void GameEventsManager::SetHeroicPassActive() {
  if (!currentEventData_) return;
  currentEventData_->isHeroicPassActive = true;
  SaveHeroicPassData(*currentEventData_);
}

void GameEventsManager::SetSpecialTicketsOfferBought() {
  if (!currentEventData_) return;
  currentEventData_->isSpecialTicketsOfferBought = true;
  SaveHeroicPassData(*currentEventData_);
}

void GameEventsManager::AddNewPoints(int points) {
  // Changes memory only. The new points are not written to the store here, unlike the total in
  // AddPoints.
  if (currentEventData_) currentEventData_->newPoints += points;
}

void GameEventsManager::SetNewPoints(int points) {
  if (currentEventData_) currentEventData_->newPoints = points;
}

void GameEventsManager::ResetWinStreak() {
  if (!currentEventData_) return;
  currentEventData_->winStreakCount = 0;
  SaveHeroicPassData(*currentEventData_);
}

// The pass.

int GameEventsManager::GetNextRewardNumber() const {
  // The stored number is the last claimed tier, counted from 0, with -1 for none. So -1 gives tier
  // 0 as the next one, and 4 gives tier 5.
  return currentEventData_ ? currentEventData_->freeRewardNumber + 1 : 0;
}

int GameEventsManager::GetNextHeroicPassRewardNumber() const {
  return currentEventData_ ? currentEventData_->heroicPassRewardNumber + 1 : 0;
}

// Follows the free track only. With no current event the number is 0, but the price still comes
// out as kNoReward.
int GameEventsManager::GetNextRewardPoints() const { return GetRewardPrice(GetNextRewardNumber()); }

// Tier numbers index the rewards directly: with three tiers, 2 gives the last price and 3 gives
// kNoReward. That value is the largest int, so comparing it with the points makes a tier outside
// the list look out of reach.
int GameEventsManager::GetRewardPrice(int rewardNumber) const {
  if (!currentEventData_ || rewardNumber < 0 ||
      rewardNumber >= static_cast<int>(currentEventData_->rewards.size())) {
    return kNoReward;
  }
  return currentEventData_->rewards[static_cast<std::size_t>(rewardNumber)].tokensCost;
}

void GameEventsManager::ClaimFreeReward(const HeroicPassRewardGet& claim) {
  // The update is published only after a successful claim, when the new tier number is already
  // stored. The flag tells listeners which track changed: false for free, true for paid.
  if (Claim(claim, false)) EventsBus().GetEvent<OnHeroicPassDataUpdateEvent>().Publish(false);
}

void GameEventsManager::ClaimPassReward(const HeroicPassRewardGet& claim) {
  if (Claim(claim, true)) EventsBus().GetEvent<OnHeroicPassDataUpdateEvent>().Publish(true);
}

bool GameEventsManager::Claim(const HeroicPassRewardGet& claim, bool paid) {
  GameEventChallengeData* event = currentEventData_.get();
  const std::string track = paid ? "paid" : "free";
  if (!event) {
    engine::Log::Error("A pass reward claim without a current event; nothing granted");
    return false;
  }
  // A reference to the chosen track's counter, so the assignment further down changes the event
  // itself.
  int& claimed = paid ? event->heroicPassRewardNumber : event->freeRewardNumber;
  // One tier at a time, in order, once reached: a repeated or early claim grants nothing.
  if (claim.index != claimed + 1 || GetRewardPrice(claim.index) > event->points || (paid && !event->isHeroicPassActive)) {
    engine::Log::Error("The " + track + " tier " + std::to_string(claim.index) + " of event " +
                       std::to_string(event->eventNumber) + " cannot be claimed now; nothing granted");
    return false;
  }
  const progression::BPRewardContent& tier = event->rewards[static_cast<std::size_t>(claim.index)];
  // The reward is applied before the tier is marked. If nothing could be granted, the counter
  // stays put and the tier can be claimed again.
  if (!ApplyHeroicPassReward(paid ? tier.battlepassReward : tier.freeReward, claim.from)) {
    engine::Log::Error("The " + track + " tier " + std::to_string(claim.index) + " grants nothing; it is not claimed");
    return false;
  }
  claimed = claim.index;
  // Saved before the analytics call, which then reports the counters as they stand after the
  // claim.
  SaveHeroicPassData(*event);
  backend::GameAnalytics::SendEvent("HeroicPassProgress", "heroic_pass_progress",
                                    engine::Json{{"event_name", event->eventName},
                                                 {"free_reward", event->freeRewardNumber},
                                                 {"heroic_reward", event->heroicPassRewardNumber}},
                                    true);
  return true;
}

// Stored records.

HeroicPassData GameEventsManager::GetHeroicPassData(int eventNumber) { return heroic_pass_record::Read(eventNumber); }

void GameEventsManager::SaveHeroicPassData(const GameEventChallengeData& data) {
  // Writes the full record over whatever the key held, unlike Transaction, which merges.
  backend::NetworkPrefs::SetString(heroic_pass_record::Key(data.eventNumber), heroic_pass_record::Full(data).dump());
}

void GameEventsManager::SetEventAsNotNew(GameEventChallengeData& data) {
  data.isNewEvent = false;
  SaveHeroicPassData(data);
}

// Callers must have checked for a current event, as it is dereferenced at once. Nothing is stored
// here; the key and text are handed back for the purchase to write.
std::optional<std::pair<std::string, std::string>> GameEventsManager::Transaction(const engine::Json& form) const {
  const std::string key = heroic_pass_record::Key(currentEventData_->eventNumber);
  // Laid over the stored record, so a purchase's write keeps what the form does not name.
  engine::Json record = engine::Json::parse(backend::NetworkPrefs::GetString(key), nullptr, false);
  // Absent or unreadable stored text does not parse to an object, so the form is then laid over an
  // empty record.
  if (!record.is_object()) record = engine::Json::object();
  record.update(form);
  return std::make_pair(key, record.dump());
}

std::optional<std::pair<std::string, std::string>> GameEventsManager::GetCurrentHeroicPassJsonDataForTransaction()
    const {
  if (!currentEventData_) return std::nullopt;
  return Transaction(heroic_pass_record::Current(*currentEventData_));
}

std::optional<std::pair<std::string, std::string>> GameEventsManager::GetNewHeroicPassJsonDataForTransaction() const {
  if (!currentEventData_) return std::nullopt;
  // The bought state is built from a const event, so the event in memory stays unchanged until the
  // setters are called.
  return Transaction(heroic_pass_record::AfterPassBought(*currentEventData_, kHeroicPassPoints));
}

std::optional<std::pair<std::string, std::string>> GameEventsManager::GetSpecialTicketsOfferJsonDataForTransaction()
    const {
  if (!currentEventData_) return std::nullopt;
  return Transaction(heroic_pass_record::AfterTicketsOfferBought(*currentEventData_, kHeroicPassPoints));
}

// Run results.

void GameEventsManager::OnGameEventLevelFinish(int score) {
  engine::Log::Info("OnGameEventLevelFinish: " + std::to_string(score));
  if (!currentEventData_) {
    engine::Log::Error("OnGameEventLevelFinish without a current event; the score is not sent");
    return;
  }
  // Replaces the last run's points instead of adding to them. The pass total is not touched here;
  // it grows through the points batch.
  currentEventData_->newPoints = score;
  // Name and number are handed over now, so the report belongs to this event even if another is
  // selected before the server answers.
  finishes_.Add(currentEventData_->eventName, currentEventData_->eventNumber, score);
}

void GameEventsManager::OnFinishAccepted(int eventNumber, int score) {
  // A run that scored nothing earns no place among the events awaiting a rank reward.
  if (score < 1) return;
  std::shared_ptr<GameEventChallengeData> played = GetEventDataByNumber(eventNumber);
  // The answer can come after the event has left the active list. The current event is then used,
  // provided its number matches.
  if (!played && currentEventData_ && currentEventData_->eventNumber == eventNumber) played = currentEventData_;
  if (!played) {
    engine::Log::Error("The scored event " + std::to_string(eventNumber) + " is not known now; not kept for its rank reward");
    return;
  }
  CheckAndSaveActiveGameEvents(*played);
}

void GameEventsManager::CheckAndSaveActiveGameEvents(const GameEventChallengeData& played) {
  active_game_events_record::Add(played);
}

std::vector<FinishedGameEventData> GameEventsManager::GetFinishedEvents() const {
  return active_game_events_record::Finished(core::TimeManager::GetUtcNow());
}

std::string GameEventsManager::DeleteEventFromActiveAndReturJson(const std::string& eventKey) {
  return active_game_events_record::Without(eventKey);
}

}  // namespace events
