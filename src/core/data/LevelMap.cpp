#include "src/core/data/LevelMap.h"

#include "engine/DataAssets.h"

namespace core {

int LevelMap::GetLevelIndex(std::string_view levelName) const {
  for (std::size_t i = 0; i < levelDefinitions.size(); ++i) {
    if (levelDefinitions[i].levelName == levelName) return static_cast<int>(i);
  }
  return static_cast<int>(levelDefinitions.size());
}

}  // namespace core
