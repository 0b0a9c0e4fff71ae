#include "src/events/GameEventsSystem.h"

#include <string>
#include <string_view>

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
#include "src/run/GameModeEvents.h"

namespace events {
namespace {

using engine::DataReader;

std::shared_ptr<GameEventChestData> ReadChestEvent(const DataReader& entry, GameEventType type) {
  auto data = std::make_shared<GameEventChestData>();
  data->eventName = entry.Required<std::string>("eventName");
  data->eventType = type;
  data->startDate = RequiredDate(entry, entry.Has("startDate") ? "startDate" : "statDate");
  data->endDate = RequiredDate(entry, "endDate");
  if (entry.Has("announcementDate")) data->announcementDate = RequiredDate(entry, "announcementDate");
  data->isShowNextEventTimer = IntOr(entry, "isShowNextEventTimer", 0) == 1;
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
  if (!engine::Singleton<GameEventsSystem>::KeepFirst(*this)) return;
  subs_.Add<core::LoginNetPrefsReadyEvent>(this, &GameEventsSystem::OnLoginNetPrefsReady);
}

void GameEventsSystem::OnLoginNetPrefsReady() { ParseConfig(); }

void GameEventsSystem::ParseConfig() { ParseConfig(backend::GameConfigManager::GetEventsJson()); }

void GameEventsSystem::ParseConfig(const std::optional<std::string>& document) {
  activeEvents_.clear();
  announceEvents_.clear();
  if (document && !document->empty()) {
    Read(*document);
    engine::Log::Info(">>>>>>>>>>>>>>>>>>> OnGameEventsLoadEvent");
  }
  core::GlobalEventManager::Get().GetEvent<run::OnGameEventsLoadEvent>().Publish();
}

void GameEventsSystem::Read(const std::string& document) {
  const engine::Json events = engine::Json::parse(document, nullptr, false);
  if (!events.is_array()) {
    engine::Log::Error("The events configuration is no JSON array; no timed mode events");
    return;
  }
  const engine::DateTime now = core::TimeManager::GetLocalTime();
  for (std::size_t i = 0; i < events.size(); ++i) {
    try {
      const DataReader entry(events[i], "events configuration", "[" + std::to_string(i) + "]");
      if (!entry.json().is_object()) entry.Fail("expected an entry object");
      // The end day is exclusive: an event that ends today is over.
      if (RequiredDate(entry, "endDate") < now) continue;
      const std::string typeName = entry.Required<std::string>("eventType");
      const std::optional<GameEventType> type = FindGameEventType(typeName);
      if (!type) entry.Fail("eventType", "no event type is named \"" + typeName + "\"");
      if (*type != GameEventType::unique_chest) continue;
      std::shared_ptr<GameEventChestData> chest = ReadChestEvent(entry, *type);
      const bool announced = entry.Has("announcementDate") && chest->announcementDate <= now;
      if (announced && chest->startDate > now) announceEvents_.push_back(chest);
      activeEvents_.push_back(std::move(chest));
    } catch (const engine::DataError& error) {
      engine::Log::Error(std::string("Timed mode event skipped: ") + error.what());
    }
  }
}

std::shared_ptr<TimeModeEventData> GameEventsSystem::GetTimeModeEventData() const {
  return FirstOf<TimeModeEventData>(activeEvents_, GameEventType::time_mode,
                                    [](const GameEvent& e, engine::DateTime now) { return e.endDate > now; });
}

std::shared_ptr<SurvivalModeEventData> GameEventsSystem::GetSurvivalModeEventData() const {
  return FirstOf<SurvivalModeEventData>(activeEvents_, GameEventType::survival_mode, [](const GameEvent& e, engine::DateTime now) {
    return e.startDate <= now && e.endDate > now;
  });
}

std::shared_ptr<SurvivalModeEventData> GameEventsSystem::GetSurvivalModeAnnounceEventData() const {
  return FirstOf<SurvivalModeEventData>(announceEvents_, GameEventType::survival_mode, [](const GameEvent& e, engine::DateTime now) {
    return e.announcementDate <= now && e.startDate > now;
  });
}

}  // namespace events
