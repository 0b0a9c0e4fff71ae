#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/grid/Cell.h"
#include "engine/grid/CellDoor.h"

namespace engine::grid {

class TileMap;

// Joins pairs of rooms by one-tile-wide corridors: an L-shaped path from the first room's integer
// centre, along x and then along z, to the second's. Untyped cells on a path become corridors,
// free stretches of it become new corridor-padding cells, and every step of a path from or into a
// room makes a door (one per pair of cells).
class CorridorBuilder {
 public:
  // Appends the padding cells to cells (ids from nextId on) and returns the doors in path order.
  static std::vector<CellDoor> Build(std::vector<Cell>& cells, const std::vector<std::pair<int, int>>& edges,
                                     std::int32_t nextId);

 private:
  static std::vector<IntVector> PathBetween(IntVector from, IntVector to);
  static void PadFreeStretches(const std::vector<IntVector>& path, std::vector<Cell>& cells, TileMap& tiles,
                               std::int32_t& nextId);
};

}  // namespace engine::grid
