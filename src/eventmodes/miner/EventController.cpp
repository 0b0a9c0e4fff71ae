#include "src/eventmodes/miner/EventController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/DataAssets.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/time/TimeManager.h"
#include "src/events/EventEntryValues.h"
#include "src/events/GameEventsEvents.h"
#include "src/events/GameEventsManager.h"

namespace eventmodes::miner {

using backend::NetworkPrefs;

EventController* EventController::Get() { return engine::Singleton<EventController>::Get(); }

void EventController::Awake() {
  if (!engine::Singleton<EventController>::KeepFirst(*this)) return;
  try {
    config_ = &engine::DataAssets::Load<EventConfig>(EventConfig::kPath);
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("The miner event has no configuration: ") + error.what());
  }
  subs_.Add<events::OnGameEventManagerReadyEvent>(this, &EventController::OnGameEventManagerReady);
}

void EventController::OnDestroy() { subs_.Clear(); }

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
    const engine::DataReader reader(entry, "events configuration", "miner_event");
    statDate = events::RequiredDate(reader, "statDate");
    announcementDate = events::RequiredDate(reader, "announcementDate");
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Miner event entry skipped: ") + error.what());
    return nullptr;
  }
  const double days = (core::TimeManager::GetUtcNow() - statDate).TotalDays();
  const int week = std::max(0, static_cast<int>(std::trunc(days / 7.0)));
  auto data = std::make_shared<EventData>(*config_);
  data->eventNumber = week;
  data->startDate = statDate.AddDays(7.0 * week);
  data->endDate = statDate.AddDays(7.0 * week + 7.0);
  data->announcementDate = announcementDate;
  eventData_ = data;
  return data;
}

void EventController::OnGameEventManagerReady() {
  if (isInited_ || !eventData_ || !events::GameEventsManager::Get().IsUnlocked()) return;
  const engine::DateTime now = core::TimeManager::GetUtcNow();
  if (eventData_->startDate > now || now >= eventData_->endDate) return;
  SetProgressData();
  isInited_ = true;
}

void EventController::SetProgressData() {
  if (!eventData_) return;
  const std::string text = NetworkPrefs::GetString(EventData::kEventDataKey);
  bool restored = false;
  if (!text.empty()) {
    const engine::Json document = engine::Json::parse(text, nullptr, false);
    const auto number = document.is_object() ? document.find("eventNumber") : document.end();
    if (!document.is_object()) {
      engine::Log::Error("The stored miner week is no JSON object; a fresh week");
    } else if (number != document.end() && number->is_number_integer() &&
               number->get<std::int64_t>() == eventData_->eventNumber) {
      restored = eventData_->SetProgressData(document);
    }
  }
  if (!restored) {
    StartFreshWeek();
    return;
  }
  EventLevelData* current = eventData_->GetCurrentData();
  if (current && current->gemsData.empty()) {
    current->GenerateField(*random_);
    SaveData();
  }
  // The weekly quests stay for the whole week.
  if (eventData_->quests.CanGenerateQuests()) {
    eventData_->quests.GenerateQuests();
    SaveData();
  }
}

void EventController::StartFreshWeek() {
  EventData fresh(*config_);
  static_cast<events::GameEventData&>(fresh) = static_cast<const events::GameEventData&>(*eventData_);
  *eventData_ = std::move(fresh);
  if (EventLevelData* current = eventData_->GetCurrentData()) current->GenerateField(*random_);
  eventData_->quests.GenerateQuests();
  eventData_->weeklyQuests.GenerateQuests();
  SaveData();
}

void EventController::SaveData() {
  if (eventData_) NetworkPrefs::SetString(EventData::kEventDataKey, eventData_->GetJsonForSave());
}

}  // namespace eventmodes::miner
