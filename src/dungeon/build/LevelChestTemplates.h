#pragma once

namespace dungeon {

// The level's standing chests: "LevelChest" and the account's "FirstLevelChest", each with its
// shapes, its stand-to-open area and ring.
inline constexpr const char* kLevelChestTemplate = "LevelChest";
inline constexpr const char* kFirstLevelChestTemplate = "FirstLevelChest";
void RegisterLevelChestTemplates();

}  // namespace dungeon
