#pragma once

#include <string>

#include "engine/Math.h"

namespace engine {
class GameObject;
}
namespace core {
struct LevelMap;
}

namespace dungeon {

// What a generated level scene holds of the dungeon: the layout kit's object with its hooks, the
// special-room volumes with their markers, the navigation surface, and the starter that makes the
// master create the level's networked object (seed, room registry, hostage registry).
struct DungeonScene {
  // The level list of the world being played (the first world's when that world has none); an empty
  // one, logged with the file and field at fault, when the level maps can't be read.
  static const core::LevelMap& CurrentLevelMap();
  // The position of the first level named so in that list; the list's size when none is.
  static int GetLevelIndex(const std::string& levelName);

  static constexpr const char* kLevelNetworkTemplate = "LevelNetwork";
  static constexpr const char* kRoomPointTemplate = "RoomPoint";
  // Recast voxel size of the level's surface: six voxels to a grid unit keep the four-unit corridors
  // and doors walkable for a half-unit agent, at about half the voxels of 0.5.
  static constexpr float kNavMeshCellSize = 2.0f / 3.0f;
  // What falls through the floor anywhere in the level meets the fall volume below it.
  static constexpr engine::Vector3 kFallVolumeCenter{0.0f, -20.0f, 0.0f};
  static constexpr engine::Vector3 kFallVolumeSize{4000.0f, 10.0f, 4000.0f};

  // The networked level object, room points, doors, empty themes of the world's levels and the
  // stand-in mobs its rooms spawn.
  static void RegisterTemplates();
  // The start room's centre moves the heroes' spawn point there; a scene without one gets its own.
  static void Build(engine::GameObject* spawnPoint = nullptr);
};

}  // namespace dungeon
