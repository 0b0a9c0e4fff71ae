/*
 * Holds the look of three level bands, low, regular and high, as one data asset. Each band has a
 * required sprite and colour plus an optional sprite list, and the low and high bands also carry a
 * level difference.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/FieldTable.h"
#include "src/core/data/DataColor.h"

namespace engine {
class DataReader;
}

namespace core {

// How a mob's level compared with the hero's shows on its health bar and pays in loot
// (data/mobs/MobLevelBorders.json).
struct MobLevelBorders {
  // Stays 3 when the file leaves it out; it is separate from highLevelDifference, so the two bands
  // need not be symmetric.
  int lowLevelDifference = 3;
  std::string lowLevelSprite;
  // Empty when the file has no such list, so code that indexes it must check the size first.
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
  static constexpr auto Fields() {
    // The quoted names are the keys of the JSON file: renaming one here means renaming it in the
    // data too.
    return engine::FieldTable{
        engine::Opt("lowLevelDifference", &MobLevelBorders::lowLevelDifference),
        engine::Req("lowLevelSprite", &MobLevelBorders::lowLevelSprite),
        engine::Opt("lowLevelSprites", &MobLevelBorders::lowLevelSprites),
        engine::Req("lowLevelColor", &MobLevelBorders::lowLevelColor, ReadColor32),
        engine::Opt("highLevelDifference", &MobLevelBorders::highLevelDifference),
        engine::Req("highLevelSprite", &MobLevelBorders::highLevelSprite),
        engine::Opt("highLevelSprites", &MobLevelBorders::highLevelSprites),
        engine::Req("highLevelColor", &MobLevelBorders::highLevelColor, ReadColor32),
        engine::Req("regularLevelSprite", &MobLevelBorders::regularLevelSprite),
        engine::Opt("regularLevelSprites", &MobLevelBorders::regularLevelSprites),
        engine::Req("regularLevelColor", &MobLevelBorders::regularLevelColor, ReadColor32),
    };
  }
};

}  // namespace core
