#pragma once
#include <string>
#include <vector>

#include "engine/FieldTable.h"
#include "src/core/data/MobConfigExpedition.h"
#include "src/dungeon/build/ExpeditionMobData.h"
#include "src/events/GameEventData.h"
#include "src/progression/WorldsData.h"

namespace engine {
class DataReader;
}

namespace modes {

// A named wave of the time mode's mobs.
struct TimeModeMobsList {
  std::string waveName;
  dungeon::MobsDataExpedition wave;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("waveName", &TimeModeMobsList::waveName),
        engine::Req("wave", &TimeModeMobsList::wave),
    };
  }
};

// A named elite: its mob template and its stat overrides.
struct TimeModeElite {
  std::string eliteName;
  std::string mob;
  MobConfigExpedition config;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("eliteName", &TimeModeElite::eliteName),
        engine::Req("mob", &TimeModeElite::mob),
        engine::Opt("config", &TimeModeElite::config),
    };
  }
};

// One map's elite schedule.
struct TimeModeElites {
  float firstSpawnCd = 60;
  float spawnCD = 60;
  float spawnDistanceFromPlayer = 20;
  float spawnDistanceIncrement = 10;
  int featuresCount = 2;
  std::vector<int> elitesLevels;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("firstSpawnCd", &TimeModeElites::firstSpawnCd),
        engine::Opt("spawnCD", &TimeModeElites::spawnCD),
        engine::Opt("spawnDistanceFromPlayer", &TimeModeElites::spawnDistanceFromPlayer),
        engine::Opt("spawnDistanceIncrement", &TimeModeElites::spawnDistanceIncrement),
        engine::Opt("featuresCount", &TimeModeElites::featuresCount),
        engine::Opt("elitesLevels", &TimeModeElites::elitesLevels),
    };
  }
};

// One hand-made map of the time mode; its mapNumber equals its index in the list.
struct TimeModeLevelData {
  std::string sceneName;
  std::string levelNameTranslateKey;
  int mapNumber = 0;
  std::string buttonBg;
  std::string lockButtonBg;
  std::string loadingScreen;
  core::WorldsData::MapData mapData;
  std::vector<int> mobsAdditionalLevels;
  TimeModeElites elites;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("sceneName", &TimeModeLevelData::sceneName),
        engine::Req("levelNameTranslateKey", &TimeModeLevelData::levelNameTranslateKey),
        engine::Req("mapNumber", &TimeModeLevelData::mapNumber),
        engine::Opt("buttonBg", &TimeModeLevelData::buttonBg),
        engine::Opt("lockButtonBg", &TimeModeLevelData::lockButtonBg),
        engine::Opt("loadingScreen", &TimeModeLevelData::loadingScreen),
        engine::Opt("mapData", &TimeModeLevelData::mapData),
        engine::Opt("mobsAdditionalLevels", &TimeModeLevelData::mobsAdditionalLevels),
        engine::Opt("elites", &TimeModeLevelData::elites),
    };
  }
};

// [[mobsKills, tokensCount], ...]
std::vector<events::PointsForMobs> ReadPointsForMobs(const engine::DataReader& value);

// The time mode's asset (data/modes/TimeModeData.json).
struct TimeModeData {
  std::string icon;
  std::string nameTk;
  float spawnerCD = 180;
  int timeFromADS = 90;
  int timeFromElite = 40;
  int jinnsCount = 2;
  float jinnsDistance = 120;
  std::vector<TimeModeLevelData> levelsData;
  std::vector<TimeModeMobsList> mobsWaves;
  std::vector<TimeModeElite> elitesLists;
  std::vector<events::PointsForMobs> rewards;  // only its length bounds the reward index

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("icon", &TimeModeData::icon),
        engine::Req("nameTk", &TimeModeData::nameTk),
        engine::Opt("spawnerCD", &TimeModeData::spawnerCD),
        engine::Opt("timeFromADS", &TimeModeData::timeFromADS),
        engine::Opt("timeFromElite", &TimeModeData::timeFromElite),
        engine::Opt("jinnsCount", &TimeModeData::jinnsCount),
        engine::Opt("jinnsDistance", &TimeModeData::jinnsDistance),
        engine::Req("levelsData", &TimeModeData::levelsData),
        engine::Req("mobsWaves", &TimeModeData::mobsWaves),
        engine::Req("elitesLists", &TimeModeData::elitesLists),
        engine::Opt("rewards", &TimeModeData::rewards, ReadPointsForMobs),
    };
  }
  // Fails the file when a map's number is not its index (look-ups index the list by it).
  void AfterRead(const engine::DataReader& reader) const;

  // The shipped asset; the defaults with no maps, waves or elites, logged, when it cannot be read.
  static const TimeModeData& Get();

  // The waves / elites whose names are listed, in the asset's order.
  std::vector<dungeon::MobsDataExpedition> GetMobsList(const std::vector<std::string>& waveNames) const;
  std::vector<TimeModeElite> GetElitesList(const std::vector<std::string>& eliteNames) const;
};

}  // namespace modes
