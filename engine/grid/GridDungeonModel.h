#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/grid/Cell.h"
#include "engine/grid/CellDoor.h"

namespace engine::grid {

// The result of one build: cells in build order and the doors between them. Read-only once built.
class GridDungeonModel {
 public:
  GridDungeonModel() = default;
  GridDungeonModel(std::vector<Cell> cells, std::vector<CellDoor> doors, Vector3 gridCellSize = Vector3(4.0f));

  const std::vector<Cell>& cells() const { return cells_; }
  const std::vector<CellDoor>& doors() const { return doors_; }
  Vector3 gridCellSize() const { return gridCellSize_; }

  // The first cell with that id, or nullptr.
  const Cell* GetCell(std::int32_t id) const;
  // The first cell in list order whose bounds contain the position's x and z, or nullptr.
  const Cell* GetCellAt(IntVector gridPosition) const;
  // The cell's float centre times the grid cell size, axis by axis.
  Vector3 WorldCenter(const Cell& cell) const;
  // The room cells whose float centres lie furthest apart (the first such pair in list order);
  // both nullptr with fewer than two rooms.
  std::array<const Cell*, 2> FindFurthestRooms() const;

 private:
  std::vector<Cell> cells_;
  std::vector<CellDoor> doors_;
  Vector3 gridCellSize_{4.0f, 4.0f, 4.0f};
};

}  // namespace engine::grid
