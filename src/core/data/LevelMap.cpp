/*
 * Turns level names into indexes and indexes into boss numbers.
 */
#include "src/core/data/LevelMap.h"

#include "engine/DataAssets.h"

namespace core {

int LevelMap::GetLevelIndex(std::string_view levelName) const {
  for (std::size_t i = 0; i < levelDefinitions.size(); ++i) {
    if (levelDefinitions[i].levelName == levelName) return static_cast<int>(i);
  }
  // An unknown name yields the size, one past the last index, for which BossNumber returns 0.
  return static_cast<int>(levelDefinitions.size());
}

// With bosses present, index 2 gives 3.
int LevelMap::BossNumber(int levelIndex) const {
  if (levelIndex < 0 || levelIndex >= static_cast<int>(levelDefinitions.size())) return 0;
  return levelDefinitions[static_cast<std::size_t>(levelIndex)].bosses.empty() ? 0 : levelIndex + 1;
}

}  // namespace core
