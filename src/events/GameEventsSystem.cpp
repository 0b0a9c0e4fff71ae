/*
 * Turns the events configuration text into two lists of shared event objects, active and
 * announced, and answers which timed event applies at the moment of asking. A read starts at the
 * login event, at a time-mode timer's end or by a direct call. It clears both lists, walks the
 * JSON array, builds an object for each accepted entry with the reader for its type, and then
 * publishes OnGameEventsLoadEvent. A DataError in one entry is logged and the loop goes on with
 * the next. The getters test the dates again, since time passes between reads.
 */
#include "src/events/GameEventsSystem.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DataAssets.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "src/backend/config/GameConfigManager.h"
#include "src/core/data/Chest.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/core/time/TimeManager.h"
#include "src/events/EventEntryValues.h"
#include "src/modes/timemode/TimeModeEvents.h"
#include "src/run/GameModeEvents.h"

namespace events {
namespace {

using engine::DataReader;

void ReadCommon(const DataReader& entry, GameEventType type, GameEvent& data) {
  data.eventName = entry.Required<std::string>("eventName");
  data.eventType = type;
  // Either spelling of the start key is accepted, and "startDate" wins when an entry has both.
  data.startDate = RequiredDate(entry, entry.Has("startDate") ? "startDate" : "statDate");
  data.endDate = RequiredDate(entry, "endDate");
  if (entry.Has("announcementDate")) data.announcementDate = RequiredDate(entry, "announcementDate");
  data.isShowNextEventTimer = IntOr(entry, "isShowNextEventTimer", 0) == 1;
}

std::vector<std::string> NamesOr(const DataReader& entry, const char* key) {
  return entry.Has(key) ? entry.Required<std::vector<std::string>>(key) : std::vector<std::string>{};
}

// Both name lists may be left out and are then empty, but the map number must be there; 0 is
// valid, and a negative one drops the whole event.
std::shared_ptr<GameEvent> ReadTimeModeEvent(const DataReader& entry) {
  auto data = std::make_shared<TimeModeEventData>();
  ReadCommon(entry, GameEventType::time_mode, *data);
  data->mapNumber = RequiredInt(entry, "mapNumber");
  if (data->mapNumber < 0) entry.Fail("mapNumber", "a map number is 0 or more");
  data->mobsWavesNames = NamesOr(entry, "mobsWavesNames");
  data->elitesNames = NamesOr(entry, "elitesNames");
  return data;
}

// The reward ladder: one step per entry of "rewardsValues", with the coefficients at its index.
std::shared_ptr<SurvivalModeQuestData> ReadSurvivalQuestData(const DataReader& quest) {
  auto data = std::make_shared<SurvivalModeQuestData>();
  const DataReader rewards = quest.Child("rewardsValues");
  const std::vector<float> health = quest.List<float>("healthDifficultCoefs");
  const std::vector<float> damage = quest.List<float>("damageDifficultCoefs");
  // The rewards set the length of the ladder: with 3 rewards and 5 health coefficients the last 2
  // coefficients go unused, while 2 coefficients for 3 rewards fail. These checks keep health[i]
  // and damage[i] in range in the loop below.
  const std::size_t steps = rewards.size();
  if (steps == 0) quest.Fail("rewardsValues", "a ladder has at least one reward");
  if (health.size() < steps) quest.Fail("healthDifficultCoefs", "fewer coefficients than rewards");
  if (damage.size() < steps) quest.Fail("damageDifficultCoefs", "fewer coefficients than rewards");
  for (std::size_t i = 0; i < steps; ++i) {
    const DataReader reward = rewards.At(i);
    // A value such as 10.0 is a JSON float and is refused here, before the conversion to int could
    // cut off a fraction.
    if (!reward.json().is_number_integer()) reward.Fail("expected a JSON integer (no decimal point)");
    // A negative reward would take banked tokens away.
    const int tokens = reward.As<int>();
    if (tokens < 0) reward.Fail("a reward is 0 tokens or more");
    // The three lists grow together, so one index names the same step in each of them.
    data->rewards.push_back(tokens);
    data->healthsDifficultCoefs.push_back(health[i]);
    data->damageDifficultCoefs.push_back(damage[i]);
  }
  return data;
}

// The survival mode itself stays locked: its buttons only need the event's name and days, the
// events quests their ladder. A bad ladder leaves the event without quest data.
std::shared_ptr<GameEvent> ReadSurvivalModeEvent(const DataReader& entry) {
  auto data = std::make_shared<SurvivalModeEventData>();
  ReadCommon(entry, GameEventType::survival_mode, *data);
  data->sceneName = entry.Has("sceneName") ? entry.Required<std::string>("sceneName") : std::string();
  data->levelTime = IntOr(entry, "levelTime", 0);
  if (entry.Has("questData")) {
    try {
      // The assignment happens only after the whole ladder has been read, so a fault halfway
      // leaves questData as it was and no partial ladder gets out. The error is caught here
      // because the handler in Read would drop the event along with its name and days.
      data->questData = ReadSurvivalQuestData(entry.Child("questData"));
    } catch (const engine::DataError& error) {
      engine::Log::Error("Survival event \"" + data->eventName + "\" has no quest data: " + error.what());
    }
  }
  return data;
}

// The number, both texts and the x position are required, while the artwork and the chest
// configuration are optional. A folderName of "abc" gives paths such as
// "Chests/GameEventChest/abc/button".
std::shared_ptr<GameEvent> ReadChestEvent(const DataReader& entry) {
  auto data = std::make_shared<GameEventChestData>();
  ReadCommon(entry, GameEventType::unique_chest, *data);
  data->eventNumber = RequiredInt(entry, "eventNumber");
  data->eventDiscription = entry.Required<std::string>("eventDiscription");
  data->shopSlotDescription = entry.Required<std::string>("shopSlotDescription");
  data->descriptionXPos = RequiredInt(entry, "descriptionXPos");
  // Without a folder the event has no artwork of its own.
  if (entry.Has("folderName")) {
    const std::string folder = "Chests/GameEventChest/" + entry.Required<std::string>("folderName");
    data->eventBg = folder + "/eventBg";
    data->shopSlotBg = folder + "/shopPanelBg";
    data->buttonIcon = folder + "/button";
    data->chestSmallIcon = folder + "/chestSmallIcon";
    data->coinIcon = folder + "/coin";
    data->mainMenuBg = folder + "/mainMenuBg";
    data->animatedBg = folder + "/animatedBg";
  }
  if (entry.Has("chestConfigPath")) {
    data->chestConfigPath = entry.Required<std::string>("chestConfigPath");
    data->chestConfig = GameEventChestData::FindChest(data->chestConfigPath);
  }
  return data;
}

// Picks by document order, not by the nearest date: the first event of the type that passes the
// test is returned, even if a later one would pass too. T must be the class that the reader makes
// for that type, or the cast gives nullptr.
template <class T>
std::shared_ptr<T> FirstOf(const std::vector<std::shared_ptr<GameEvent>>& events, GameEventType type,
                           bool (*qualifies)(const GameEvent&, engine::DateTime)) {
  const engine::DateTime now = core::TimeManager::GetLocalTime();
  for (const std::shared_ptr<GameEvent>& event : events) {
    if (event->eventType == type && qualifies(*event, now)) return std::dynamic_pointer_cast<T>(event);
  }
  return nullptr;
}

}  // namespace

GameEventsSystem* GameEventsSystem::Get() { return engine::Singleton<GameEventsSystem>::Get(); }

void GameEventsSystem::Awake() {
  // A second instance stops here without subscribing, so one login doesn't set off two reads.
  if (!engine::Singleton<GameEventsSystem>::KeepFirst(*this)) return;
  subs_.Add<core::LoginNetPrefsReadyEvent>(this, &GameEventsSystem::ReadAgain);
  // An event's end rebuilds the menu's event line from a fresh read.
  subs_.Add<modes::OnTimeModeTimerEndEvent>(this, &GameEventsSystem::ReadAgain);
}

// ParseConfig is overloaded; this gives the subscriptions a single method without parameters to
// point at.
void GameEventsSystem::ReadAgain() { ParseConfig(); }

void GameEventsSystem::ParseConfig() { ParseConfig(backend::GameConfigManager::GetEventsJson()); }

void GameEventsSystem::ParseConfig(const std::optional<std::string>& document) {
  // Cleared before the document is looked at, so a missing, empty or unreadable one doesn't leave
  // events of the previous read behind.
  activeEvents_.clear();
  announceEvents_.clear();
  if (document && !document->empty()) {
    Read(*document);
    engine::Log::Info(">>>>>>>>>>>>>>>>>>> OnGameEventsLoadEvent");
  }
  // Published after the lists are filled, so a listener that asks for events gets the new ones. It
  // is sent even when nothing was read, which lets listeners drop events that are gone.
  core::GlobalEventManager::Get().GetEvent<run::OnGameEventsLoadEvent>().Publish();
}

void GameEventsSystem::Read(const std::string& document) {
  // With the last argument false, malformed text gives a discarded value instead of an exception;
  // that value is no array, so the next test handles it too.
  const engine::Json events = engine::Json::parse(document, nullptr, false);
  if (!events.is_array()) {
    engine::Log::Error("The events configuration is no JSON array; no timed mode events");
    return;
  }
  const engine::DateTime now = core::TimeManager::GetLocalTime();
  for (std::size_t i = 0; i < events.size(); ++i) {
    try {
      // The index goes into the reader's path, so an error in the fourth entry is reported under
      // "[3]".
      const DataReader entry(events[i], "events configuration", "[" + std::to_string(i) + "]");
      if (!entry.json().is_object()) entry.Fail("expected an entry object");
      // The end day is exclusive: an event that ends today is over.
      if (RequiredDate(entry, "endDate") < now) continue;
      const std::string typeName = entry.Required<std::string>("eventType");
      const std::optional<GameEventType> type = FindGameEventType(typeName);
      // The switch below dereferences type, so it relies on Fail throwing and not returning.
      if (!type) entry.Fail("eventType", "no event type is named \"" + typeName + "\"");
      std::shared_ptr<GameEvent> event;
      switch (*type) {
        case GameEventType::unique_chest: event = ReadChestEvent(entry); break;
        case GameEventType::time_mode: event = ReadTimeModeEvent(entry); break;
        case GameEventType::survival_mode: event = ReadSurvivalModeEvent(entry); break;
        // This continues the for loop, not just the switch, so event is never null below.
        default: continue;  // the newer events manager reads the other kinds
      }
      // The key is tested first because an entry without it holds only the default
      // announcementDate, which must not count as an announcement.
      const bool announced = entry.Has("announcementDate") && event->announcementDate <= now;
      // An event announced on the 1st that starts on the 10th goes into both lists when read on
      // the 5th, but only into the active list when read on the 12th. The copy here has to come
      // before the move below, which empties event.
      if (announced && event->startDate > now) announceEvents_.push_back(event);
      activeEvents_.push_back(std::move(event));
    } catch (const engine::DataError& error) {
      engine::Log::Error(std::string("Timed mode event skipped: ") + error.what());
    }
  }
}

// The start isn't tested, so the result may be an event that has yet to begin; callers that need a
// running one must compare startDate themselves.
std::shared_ptr<TimeModeEventData> GameEventsSystem::GetTimeModeEventData() const {
  return FirstOf<TimeModeEventData>(activeEvents_, GameEventType::time_mode,
                                    [](const GameEvent& e, engine::DateTime now) { return e.endDate > now; });
}

// An event read before its start is already in the active list, so it is returned from its start
// on without another read.
std::shared_ptr<SurvivalModeEventData> GameEventsSystem::GetSurvivalModeEventData() const {
  return FirstOf<SurvivalModeEventData>(activeEvents_, GameEventType::survival_mode, [](const GameEvent& e, engine::DateTime now) {
    return e.startDate <= now && e.endDate > now;
  });
}

// The announced list is fixed at read time: an event whose announcement comes later enters it at
// the next read, while one that has started since the last read is filtered out here.
std::shared_ptr<SurvivalModeEventData> GameEventsSystem::GetSurvivalModeAnnounceEventData() const {
  return FirstOf<SurvivalModeEventData>(announceEvents_, GameEventType::survival_mode, [](const GameEvent& e, engine::DateTime now) {
    return e.announcementDate <= now && e.startDate > now;
  });
}

}  // namespace events
