#pragma once
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/FieldTable.h"
#include "src/core/data/DataColor.h"
#include "src/dungeon/build/ExpeditionMobData.h"
#include "src/events/GameEvent.h"
#include "src/events/GameEventType.h"
#include "src/modes/timemode/TimeModeData.h"

namespace modes {

// The survival mode's asset (data/modes/SurvivalModeData.json): the survival level's health and
// damages, the play cost, the mode's names and pictures and its difficulty grades.
struct SurvivalModeData {
  int levelHealth = 20;
  int lifesForADS = 10;
  int lifesForKillElite = 1;
  int eliteFeaturesCount = 2;
  int damageMob = 1;
  int damageEliteMob = 3;
  int damageMinibossMob = 5;
  int jinnAfterWave = 4;
  int energyForPlay = 2;
  std::string levelName = "tkArenaOfValor";
  std::string eventName = "tkLastStand";
  std::string loadingScreen;
  std::string loadingScreen2;  // of a win-streak event
  std::string eventIcon;
  std::vector<std::string> difficultNames;  // terms, lowest first
  std::vector<engine::Color> difficultColors;
  std::vector<TimeModeMobsList> mobsWaves;
  std::vector<TimeModeElite> elitesList;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("levelHealth", &SurvivalModeData::levelHealth),
        engine::Opt("lifesForADS", &SurvivalModeData::lifesForADS),
        engine::Opt("lifesForKillElite", &SurvivalModeData::lifesForKillElite),
        engine::Opt("eliteFeaturesCount", &SurvivalModeData::eliteFeaturesCount),
        engine::Opt("damageMob", &SurvivalModeData::damageMob),
        engine::Opt("damageEliteMob", &SurvivalModeData::damageEliteMob),
        engine::Opt("damageMinibossMob", &SurvivalModeData::damageMinibossMob),
        engine::Opt("jinnAfterWave", &SurvivalModeData::jinnAfterWave),
        engine::Opt("energyForPlay", &SurvivalModeData::energyForPlay),
        engine::Opt("levelName", &SurvivalModeData::levelName),
        engine::Opt("eventName", &SurvivalModeData::eventName),
        engine::Opt("loadingScreen", &SurvivalModeData::loadingScreen),
        engine::Opt("loadingScreen2", &SurvivalModeData::loadingScreen2),
        engine::Opt("eventIcon", &SurvivalModeData::eventIcon),
        engine::Opt("difficultNames", &SurvivalModeData::difficultNames),
        engine::Opt("difficultColors", &SurvivalModeData::difficultColors, engine::EachOf(core::ReadColor32)),
        engine::Opt("mobsWaves", &SurvivalModeData::mobsWaves),
        engine::Opt("elitesList", &SurvivalModeData::elitesList),
    };
  }

  // The shipped asset; the defaults above, logged, when it cannot be read.
  static const SurvivalModeData& Get();

  // For each named wave in the asset's order, its mobs once per entry of waves naming it.
  std::vector<dungeon::MobsDataExpedition> GetMobsList(const std::vector<events::SurvivalModeWaveData>& waves) const;
  // The named elites in the asset's order.
  std::vector<TimeModeElite> GetElitesList(const std::vector<std::string>& names) const;

  // The win-streak picture for a win-streak event, else the plain one.
  const std::string& GetLoadingScreen(events::GameEventType type) const {
    return type == events::GameEventType::last_stand_win_streak ? loadingScreen2 : loadingScreen;
  }
};

}  // namespace modes
