#pragma once
#include <cstdint>
#include <vector>

#include "engine/grid/CellType.h"
#include "engine/grid/Rectangle.h"

namespace engine::grid {

struct Cell {
  std::int32_t id = 0;
  Rectangle bounds;
  CellType cellType = CellType::Unknown;
  // Ids of the rooms reachable from this cell through its doors without crossing another room.
  std::vector<std::int32_t> fixedRoomConnections;

  bool operator==(const Cell&) const = default;
};

}  // namespace engine::grid
