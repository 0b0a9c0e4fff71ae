#pragma once
#include <string>
#include <vector>

#include "engine/Color.h"

namespace engine {
class DataReader;
}

namespace core {

// How a mob's level compared with the hero's shows on its health bar and pays in loot
// (data/mobs/MobLevelBorders.json).
struct MobLevelBorders {
  int lowLevelDifference = 3;
  std::string lowLevelSprite;
  std::vector<std::string> lowLevelSprites;
  engine::Color lowLevelColor;
  int highLevelDifference = 3;
  std::string highLevelSprite;
  std::vector<std::string> highLevelSprites;
  engine::Color highLevelColor;
  std::string regularLevelSprite;
  std::vector<std::string> regularLevelSprites;
  engine::Color regularLevelColor;

  static const MobLevelBorders& Get();
  static MobLevelBorders FromData(const engine::DataReader& reader);
};

}  // namespace core
