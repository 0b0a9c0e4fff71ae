#pragma once
#include <array>

#include "engine/Math.h"
#include "src/dungeon/build/DungeonGeneratorData.h"

namespace engine {
class Rng;
}

namespace dungeon {

// A node of a chunk layout on the integer plane (+x east, +y north); a plain object of the generator.
struct Tile {
  bool N = false, S = false, W = false, E = false;  // opens toward that neighbour
  bool isExit = false;
  bool isEnter = false;
  bool isSide = false;  // also on the jinn room
  bool isJinn = false;
  engine::Vector2 position{0.0f};
  RoomData roomData;
  bool isLine = false;
  bool isQuad = false;
  int numberInGroup = 0;  // order inside a line or quad; selects the mob level

  Tile() = default;
  Tile(const Tile&) = default;
  Tile& operator=(const Tile&) = default;
  virtual ~Tile() = default;

  bool IsFullyOpen() const { return N && S && W && E; }
  bool HasOpening() const { return N || S || W || E; }
  // The tile the next step grows from; none when a group has no member left to grow from.
  virtual Tile* GetParentTile(engine::Rng& random);
};

// Two member tiles; its own sides and position are not used.
struct Line final : Tile {
  std::array<Tile*, 2> tiles{};
  Tile* GetParentTile(engine::Rng& random) override;
};

// Four member tiles in a ring 0, 1, 2, 3.
struct Quad final : Tile {
  std::array<Tile*, 4> tiles{};
  int firstTileNumber = 0;  // the member linked to the group's parent
  int lastTileNumber = 0;   // the member last returned by GetParentTile
  Tile* GetParentTile(engine::Rng& random) override;
  // Each member's numberInGroup from (firstTileNumber, lastTileNumber).
  void Renumber();
};

}  // namespace dungeon
