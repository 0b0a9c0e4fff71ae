#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/FieldTable.h"
#include "engine/Json.h"

namespace events {
struct SurvivalModeEventData;
}

namespace modes {

// One wave of the survival level: the named wave of the mode's asset, its mobs' level and the
// seconds counted down before it.
struct SurvivalModeWaveRow {
  std::string waveName;
  int mobsLevel = 1;
  int spawnDelay = 0;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("waveName", &SurvivalModeWaveRow::waveName),
        engine::Req("mobsLevel", &SurvivalModeWaveRow::mobsLevel),
        engine::Req("spawnDelay", &SurvivalModeWaveRow::spawnDelay),
    };
  }
};

// The survival level's wave file (data/modes/SurvivalModeWaves.json): its arena, its waves in the
// order of the asset's named waves, and the elites and mini-bosses with the 0-based waves that
// bring them. Every key is required.
struct SurvivalModeWaves {
  std::string eventName;  // the arena's name term
  std::string sceneName;  // the arena scene the level loads beside itself
  std::vector<SurvivalModeWaveRow> mobsWaves;
  std::vector<std::string> elitesNames;
  std::vector<std::string> minibossesNames;
  std::vector<int> eliteWaves;
  std::vector<int> minibossesWaves;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("eventName", &SurvivalModeWaves::eventName),
        engine::Req("sceneName", &SurvivalModeWaves::sceneName),
        engine::Req("mobsWaves", &SurvivalModeWaves::mobsWaves),
        engine::Req("elitesNames", &SurvivalModeWaves::elitesNames),
        engine::Req("minibossesNames", &SurvivalModeWaves::minibossesNames),
        engine::Req("eliteWaves", &SurvivalModeWaves::eliteWaves),
        engine::Req("minibossesWaves", &SurvivalModeWaves::minibossesWaves),
    };
  }

  static constexpr const char* kFile = "modes/SurvivalModeWaves.json";

  // The level's event from the shipped file, read once per call; none, logged, when the file is
  // missing, lacks a key or holds a wrong kind.
  static std::shared_ptr<events::SurvivalModeEventData> Load();
  // The same from a document already parsed; file names it in the log.
  static std::shared_ptr<events::SurvivalModeEventData> Read(const engine::Json& json, const std::string& file);
  std::shared_ptr<events::SurvivalModeEventData> ToEvent() const;
};

}  // namespace modes
