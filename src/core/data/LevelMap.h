#pragma once
#include <string>
#include <string_view>
#include <vector>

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

  static LevelMap FromData(const engine::DataReader& reader);
};

}  // namespace core
