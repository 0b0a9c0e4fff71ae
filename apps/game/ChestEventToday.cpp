/*
 * Moves the chest events of the served configuration to dates around today and has the events
 * system parse the changed document. It does so once on Awake and again after each load notice,
 * with reading_ telling its own parse from others.
 */
#include "apps/game/ChestEventToday.h"

#include <optional>
#include <string>

#include "engine/Json.h"
#include "engine/Log.h"
#include "src/backend/config/GameConfigManager.h"
#include "src/core/time/TimeManager.h"
#include "src/events/GameEventsSystem.h"
#include "src/run/GameModeEvents.h"

void ChestEventToday::Awake() {
  subs_.Add<run::OnGameEventsLoadEvent>(this, &ChestEventToday::OnEventsRead);
  Read();
}

// A read of the served document (a login's) would put the shipped dates back.
void ChestEventToday::OnEventsRead() {
  if (!reading_) Read();
}

void ChestEventToday::Read() {
  const std::optional<std::string> served = backend::GameConfigManager::GetEventsJson();
  events::GameEventsSystem* system = events::GameEventsSystem::Get();
  // Parsing without exceptions turns broken text into a value that is no array, so it ends in the
  // error below.
  engine::Json document = served ? engine::Json::parse(*served, nullptr, false) : engine::Json();
  if (!system || !document.is_array()) {
    engine::Log::Error("moment: no events configuration to run the chest event from");
    return;
  }
  const auto day = [](int fromToday) {
    return core::TimeManager::GetLocalTime().Date().AddDays(fromToday).ToString("dd.MM.yyyy");
  };
  for (engine::Json& entry : document) {
    if (!entry.is_object() || entry.value("eventType", "") != "unique_chest") continue;
    entry.erase("startDate");
    entry["statDate"] = day(-1);
    entry["endDate"] = day(3);
  }
  // Load notices raised during ParseConfig must not start another Read, or the two would call each
  // other without end.
  reading_ = true;
  system->ParseConfig(document.dump());
  reading_ = false;
}
