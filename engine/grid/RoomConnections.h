#pragma once
#include <vector>

#include "engine/grid/Cell.h"
#include "engine/grid/CellDoor.h"

namespace engine::grid {

// Fills every cell's fixedRoomConnections: the rooms reached from it through doors and open
// corridor stretches without crossing another room, in the order a breadth-first walk meets them.
class RoomConnections {
 public:
  static void Fill(std::vector<Cell>& cells, const std::vector<CellDoor>& doors);

 private:
  static std::vector<std::vector<int>> Links(const std::vector<Cell>& cells, const std::vector<CellDoor>& doors);
};

}  // namespace engine::grid
