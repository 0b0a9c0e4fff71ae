#pragma once
#include <array>
#include <cstdint>

#include "engine/grid/IntVector.h"

namespace engine::grid {

// An opening between two orthogonally adjacent tiles of two different cells.
struct CellDoor {
  std::array<IntVector, 2> adjacentTiles{};
  std::array<std::int32_t, 2> adjacentCells{};  // the cells of adjacentTiles[0] and [1]

  bool operator==(const CellDoor&) const = default;
};

}  // namespace engine::grid
