/*
 * Turns the survival level's wave JSON into the event data the level runs on. Load parses the
 * shipped file and passes it to Read, which fills a SurvivalModeWaves and converts it with
 * ToEvent. A DataError at either step is logged and yields a null event, so callers must check the
 * result.
 */
#include "src/modes/survival/SurvivalModeWaves.h"

#include <string>

#include "engine/DataAssets.h"
#include "engine/Log.h"
#include "src/events/GameEvent.h"

namespace modes {

std::shared_ptr<events::SurvivalModeEventData> SurvivalModeWaves::Load() {
  try {
    // Read catches its own DataError, so a failure is logged once whichever step it comes from.
    return Read(engine::DataAssets::LoadJson(kFile), kFile);
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Survival waves not read, the level has none: ") + error.what());
    return nullptr;
  }
}

std::shared_ptr<events::SurvivalModeEventData> SurvivalModeWaves::Read(const engine::Json& json, const std::string& file) {
  try {
    return engine::DataReader(json, file).As<SurvivalModeWaves>().ToEvent();
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Survival waves not read, the level has none: ") + error.what());
    return nullptr;
  }
}

std::shared_ptr<events::SurvivalModeEventData> SurvivalModeWaves::ToEvent() const {
  auto event = std::make_shared<events::SurvivalModeEventData>();
  event->eventType = events::GameEventType::survival_mode;
  event->eventName = eventName;
  event->sceneName = sceneName;
  // File order is kept, because eliteWaves and minibossesWaves refer to waves by position.
  for (const SurvivalModeWaveRow& row : mobsWaves) event->mobsWaves.push_back({row.waveName, row.mobsLevel, row.spawnDelay});
  event->elitesNames = elitesNames;
  event->minibossesNames = minibossesNames;
  event->eliteWaves = eliteWaves;
  event->minibossesWaves = minibossesWaves;
  return event;
}

}  // namespace modes
