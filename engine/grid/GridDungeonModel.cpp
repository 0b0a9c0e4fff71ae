/*
 * Holds a build's cells and doors and answers lookups by scanning the cell list, so list order
 * decides between several matches. The cell pointers it returns point into the model's own list
 * and are valid only as long as the model lives.
 */
#include "engine/grid/GridDungeonModel.h"

#include <cmath>

namespace engine::grid {

GridDungeonModel::GridDungeonModel(std::vector<Cell> cells, std::vector<CellDoor> doors, Vector3 gridCellSize)
    : cells_(std::move(cells)), doors_(std::move(doors)), gridCellSize_(gridCellSize) {}

const Cell* GridDungeonModel::GetCell(std::int32_t id) const {
  for (const Cell& cell : cells_) {
    if (cell.id == id) return &cell;
  }
  return nullptr;
}

const Cell* GridDungeonModel::GetCellAt(IntVector gridPosition) const {
  for (const Cell& cell : cells_) {
    if (cell.bounds.Contains(gridPosition)) return &cell;
  }
  return nullptr;
}

// A cell 7 wide at x 32 has its centre at 35.5, which is 142 in world units of 4 per tile.
Vector3 GridDungeonModel::WorldCenter(const Cell& cell) const {
  return cell.bounds.CenterF() * gridCellSize_;
}

std::array<const Cell*, 2> GridDungeonModel::FindFurthestRooms() const {
  std::array<const Cell*, 2> best{nullptr, nullptr};
  // Starts below zero so that even two rooms with the same centre, at distance 0, form a pair.
  float bestDistance = -1.0f;
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    if (cells_[i].cellType != CellType::Room) continue;
    for (std::size_t j = i + 1; j < cells_.size(); ++j) {
      if (cells_[j].cellType != CellType::Room) continue;
      const Vector3 d = cells_[i].bounds.CenterF() - cells_[j].bounds.CenterF();
      const float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
      // The strict comparison keeps the earlier pair on a tie.
      if (distance > bestDistance) {
        bestDistance = distance;
        best = {&cells_[i], &cells_[j]};
      }
    }
  }
  return best;
}

}  // namespace engine::grid
