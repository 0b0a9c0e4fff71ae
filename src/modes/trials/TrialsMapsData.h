#pragma once
#include <string>
#include <vector>

#include "engine/FieldTable.h"
#include "src/dungeon/build/DungeonGeneratorData.h"
#include "src/dungeon/build/ExpeditionMobData.h"
#include "src/modes/expedition/DungeonThemeData.h"
#include "src/modes/trials/MapDifficult.h"

namespace modes {

// The fixed reward of a map of one difficulty; an empty chest name means no chest.
struct TrialsMapRewards {
  std::string chest;
  int gold = 0;
  int ingots = 0;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("chest", &TrialsMapRewards::chest),
        engine::Req("gold", &TrialsMapRewards::gold),
        engine::Req("ingots", &TrialsMapRewards::ingots),
    };
  }
};

// The mobs of one world tier, in world order: the tiers up to the unlocked world add up.
struct TrialsMobs {
  int levelNumber = 0;
  std::vector<dungeon::MobListExpedition> mobLists;
  std::vector<std::string> elites;
  std::vector<std::string> minibosses;
  std::vector<dungeon::BossDataExpedition> bosses;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("levelNumber", &TrialsMobs::levelNumber),
        engine::Req("mobLists", &TrialsMobs::mobLists),
        engine::Req("elites", &TrialsMobs::elites),
        engine::Req("minibosses", &TrialsMobs::minibosses),
        engine::Req("bosses", &TrialsMobs::bosses),
    };
  }
};

// The authored trials content, data/modes/TrialsMaps.json; the three lists by map number are as
// long as the number of themes.
struct TrialsMapsData {
  std::vector<std::string> buttonBackgrounds;
  std::vector<DungeonThemeData> themesData;
  std::vector<dungeon::DungeonGeneratorData> dungeons;
  TrialsMapRewards easyMapRewards;
  TrialsMapRewards normalMapRewards;
  TrialsMapRewards hardMapRewards;
  std::vector<TrialsMobs> trialsMobs;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("buttonBackgrounds", &TrialsMapsData::buttonBackgrounds),
        engine::Req("themesData", &TrialsMapsData::themesData),
        engine::Req("dungeons", &TrialsMapsData::dungeons),
        engine::Req("easyMapRewards", &TrialsMapsData::easyMapRewards),
        engine::Req("normalMapRewards", &TrialsMapsData::normalMapRewards),
        engine::Req("hardMapRewards", &TrialsMapsData::hardMapRewards),
        engine::Req("trialsMobs", &TrialsMapsData::trialsMobs),
    };
  }
  // None, logged, when the file cannot be read.
  static const TrialsMapsData* Get();

  const TrialsMapRewards& RewardsOf(MapDifficult difficult) const;
};

// One of the day's three maps.
struct TrialsMapData {
  MapDifficult difficult = MapDifficult::easy;
  int mapNumber = 0;  // the theme, 0..7
  std::string buttonBg{};
  std::string mapName{};  // localisation term of the theme
  dungeon::DungeonGeneratorData dungeonGeneratorData{};
  std::string loadingImage{};
  TrialsMapRewards rewards{};
  const TrialsMapData* prev = nullptr;  // the next easier map; none for easy
  bool isComplete = false;
};

}  // namespace modes
