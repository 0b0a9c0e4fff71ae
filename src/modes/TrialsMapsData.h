#pragma once
#include <vector>

#include "engine/FieldTable.h"
#include "src/dungeon/build/DungeonGeneratorData.h"

namespace modes {

// One trials map: its number (which picks the chunk set), its difficulty and its dungeon.
struct TrialsMapConfig {
  int mapNumber = 0;
  int difficult = 0;  // 2 gives the dungeon's minibosses as elites
  dungeon::DungeonGeneratorData dungeonGeneratorData;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("mapNumber", &TrialsMapConfig::mapNumber),
        engine::Opt("difficult", &TrialsMapConfig::difficult),
        engine::Req("dungeonGeneratorData", &TrialsMapConfig::dungeonGeneratorData),
    };
  }
};

// The authored trials maps, data/modes/TrialsMaps.json.
struct TrialsMapsData {
  std::vector<TrialsMapConfig> maps;

  static constexpr auto Fields() { return engine::FieldTable{engine::Req("maps", &TrialsMapsData::maps)}; }
  // None, logged, when the file cannot be read.
  static const TrialsMapsData* Get();
};

}  // namespace modes
