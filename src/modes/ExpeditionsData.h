#pragma once
#include <string>
#include <vector>

#include "engine/FieldTable.h"
#include "src/dungeon/build/DungeonGeneratorData.h"

namespace modes {

// The stages of one expedition, each a chunk dungeon.
struct ExpeditionData {
  std::vector<dungeon::DungeonGeneratorData> dungeons;

  static constexpr auto Fields() { return engine::FieldTable{engine::Req("dungeons", &ExpeditionData::dungeons)}; }
};

// The authored expeditions, data/modes/Expeditions.json.
struct ExpeditionsData {
  std::vector<ExpeditionData> expeditions;
  // Elite templates that never join a boss fight.
  std::vector<std::string> bossIgnoreElites;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("expeditions", &ExpeditionsData::expeditions),
        engine::Opt("bossIgnoreElites", &ExpeditionsData::bossIgnoreElites),
    };
  }
  // None, logged, when the file cannot be read.
  static const ExpeditionsData* Get();
};

}  // namespace modes
