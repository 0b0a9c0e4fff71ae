#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::grid {

// The inputs of a grid build, set by the game before each Build. Sizes in grid units.
class GridDungeonConfig : public Component {
 public:
  std::uint32_t Seed = 0;
  int NumCells = 8;
  int MinCellSize = 6;  // cell widths and lengths are drawn from [MinCellSize, MaxCellSize]
  int MaxCellSize = 7;
  float InitialRoomRadius = 10.0f;  // cells start inside this circle around the origin
  int RoomAreaThreshold = 15;       // cells of at least this many tiles become rooms
  float SpanningTreeLoopProbability = 0.15f;  // chance that a near pair of rooms gets a second way
  // World size of one grid unit; the game's conversions expect 4 on every axis.
  Vector3 GridCellSize{4.0f, 4.0f, 4.0f};
};

}  // namespace engine::grid
