#include "src/core/data/LevelMap.h"

#include "engine/DataAssets.h"

namespace core {

int LevelMap::GetLevelIndex(std::string_view levelName) const {
  for (std::size_t i = 0; i < levelDefinitions.size(); ++i) {
    if (levelDefinitions[i].levelName == levelName) return static_cast<int>(i);
  }
  return static_cast<int>(levelDefinitions.size());
}

int LevelMap::BossNumber(int levelIndex) const {
  if (levelIndex < 0 || levelIndex >= static_cast<int>(levelDefinitions.size())) return 0;
  if (levelDefinitions[static_cast<std::size_t>(levelIndex)].bosses.empty()) return 0;
  int number = 0;
  for (int i = 0; i <= levelIndex; ++i) {
    if (!levelDefinitions[static_cast<std::size_t>(i)].bosses.empty()) ++number;
  }
  return number;
}

}  // namespace core
