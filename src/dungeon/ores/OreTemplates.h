#pragma once

namespace dungeon {

// The gold and item-resource ores (three size models, decoration, break effect), the pick-ups they
// break into and the stones and chips they throw.
struct OreTemplates {
  static constexpr const char* kGoldOre = "GoldOre";
  static constexpr const char* kItemResourceOre = "ItemResourceOre";
  static constexpr const char* kGoldPart = "GoldOrePart";
  static constexpr const char* kResourcePart = "ResourceOrePart";
  static constexpr const char* kStonePart = "OreStone";
  static constexpr const char* kSmallStone = "OreChip";

  static void Register();
};

}  // namespace dungeon
