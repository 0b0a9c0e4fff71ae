#pragma once

namespace dungeon {

// A room of a level; its kind decides what the room's doors and contents do.
struct RoomDefinition {
  enum class RoomType { start = 0, fight = 1, angel = 2, boss = 3 };
};

}  // namespace dungeon
