#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "src/events/GameEventType.h"

namespace events {

// The quest data of an event; empty for the kinds that have none.
struct GameEventQuestData {
  virtual ~GameEventQuestData() = default;
};

// The survival event's quest steps: three lists indexed by step.
struct SurvivalModeQuestData : GameEventQuestData {
  std::vector<int> rewards;
  std::vector<float> healthsDifficultCoefs;
  std::vector<float> damageDifficultCoefs;
};

// An event as the older reader of the events configuration keeps it. Its dates are the start
// (00:00) of their configured day on the local clock.
struct GameEvent {
  virtual ~GameEvent() = default;

  std::string eventName;  // a term or a plain name, as configured
  GameEventType eventType = GameEventType::time_mode;
  engine::DateTime startDate = engine::DateTime::MinValue;
  engine::DateTime endDate = engine::DateTime::MinValue;
  engine::DateTime announcementDate = engine::DateTime::MinValue;  // MinValue: never announced
  std::shared_ptr<GameEventQuestData> questData;
  bool isShowNextEventTimer = false;
};

// A time-mode event: the map and the waves its runs spawn.
struct TimeModeEventData : GameEvent {
  int mapNumber = 0;
  std::vector<std::string> mobsWavesNames;
  std::vector<std::string> elitesNames;
};

struct SurvivalModeWaveData {
  std::string waveName;
  int mobsLevel = 0;
  int spawnDelay = 0;
};

// A survival-mode event: its waves, elites, mini-bosses and level.
struct SurvivalModeEventData : GameEvent {
  std::vector<SurvivalModeWaveData> mobsWaves;
  std::vector<std::string> elitesNames;
  std::vector<std::string> minibossesNames;
  std::vector<int> eliteWaves;
  std::vector<int> minibossesWaves;
  int winCounts = 0;
  int rewardsGotCount = 0;
  std::string sceneName;
  int levelTime = 0;
};

}  // namespace events
