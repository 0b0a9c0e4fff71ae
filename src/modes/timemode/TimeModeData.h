#pragma once
#include <string>
#include <vector>

#include "src/core/data/MobConfigExpedition.h"
#include "src/dungeon/build/ExpeditionMobData.h"
#include "src/events/GameEventData.h"
#include "src/progression/WorldsData.h"

namespace modes {

// A named wave of the time mode's mobs.
struct TimeModeMobsList {
  std::string waveName;
  dungeon::MobsDataExpedition wave;
};

// A named elite: its mob template and its stat overrides.
struct TimeModeElite {
  std::string eliteName;
  std::string mob;
  MobConfigExpedition config;
};

// One map's elite schedule.
struct TimeModeElites {
  float firstSpawnCd = 60;
  float spawnCD = 60;
  float spawnDistanceFromPlayer = 20;
  float spawnDistanceIncrement = 10;
  int featuresCount = 2;
  std::vector<int> elitesLevels;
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
};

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

  // The waves / elites whose names are listed, in the asset's order.
  std::vector<dungeon::MobsDataExpedition> GetMobsList(const std::vector<std::string>& waveNames) const;
  std::vector<TimeModeElite> GetElitesList(const std::vector<std::string>& eliteNames) const;
};

}  // namespace modes
