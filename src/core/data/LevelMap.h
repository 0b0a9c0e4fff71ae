#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/FieldTable.h"
#include "src/core/data/LevelDefinition.h"

namespace engine {
class DataReader;
}

namespace core {

// The levels of one world in play order (data/levels/LevelMap<world>.json).
struct LevelMap {
  std::vector<LevelDefinition> levelDefinitions;

  // The first level of that name; the level count when none has it.
  int GetLevelIndex(std::string_view levelName) const;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("levelDefinitions", &LevelMap::levelDefinitions),
    };
  }
};

}  // namespace core
