#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/FieldTable.h"
#include "src/core/data/LevelDefinition.h"
#include "src/core/data/ProgressReward.h"

namespace engine {
class DataReader;
}

namespace core {

// The levels of one world in play order (data/levels/LevelMap<world>.json).
struct LevelMap {
  std::vector<LevelDefinition> levelDefinitions;
  // What the run's objectives corner asks of the player in this world, in order.
  std::vector<ProgressReward> objectives;

  // The first level of that name; the level count when none has it.
  int GetLevelIndex(std::string_view levelName) const;
  // The number a progress task gives the end-room boss of that level: the level's place in the world,
  // from 1, as the first level's summoned arena is number 1; 0 for a level without bosses or out of range.
  int BossNumber(int levelIndex) const;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("levelDefinitions", &LevelMap::levelDefinitions),
        engine::Opt("objectives", &LevelMap::objectives),
    };
  }
};

}  // namespace core
