/*
 * Finds the empty tiles near a dungeon's floor and places the marker on each. Decorate takes its
 * positions from FreePositions, which uses no random numbers, so one model and reach give one
 * list.
 */
#include "engine/grid/FreeSpaceDecorator.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/grid/GridDungeonModel.h"
#include "engine/grid/TileMap.h"

namespace engine::grid {

std::vector<Vector3> FreeSpaceDecorator::FreePositions(const GridDungeonModel& model) const {
  std::vector<Vector3> positions;
  const int reach = std::max(0, distanceFromEdge);
  if (reach == 0 || model.cells().empty()) return positions;
  const std::vector<Cell>& cells = model.cells();
  // The map is built with the reach because only tiles within its bounds are considered as
  // positions.
  const TileMap tiles(cells, reach);
  const auto floorAt = [&](int x, int z) {
    const int i = tiles.At(x, z);
    return i != TileMap::kEmpty && cells[static_cast<std::size_t>(i)].cellType != CellType::Unknown;
  };
  const Vector3 unit = model.gridCellSize();
  for (int z = tiles.minZ(); z < tiles.maxZ(); ++z) {
    for (int x = tiles.minX(); x < tiles.maxX(); ++x) {
      if (floorAt(x, z)) continue;
      bool nearFloor = false;
      // The searched area is a square, so diagonals count in full: with a reach of 2, a tile two
      // across and two up from a floor qualifies.
      for (int dz = -reach; dz <= reach && !nearFloor; ++dz) {
        for (int dx = -reach; dx <= reach && !nearFloor; ++dx) nearFloor = floorAt(x + dx, z + dz);
      }
      if (nearFloor) {
        // Half a tile is added to reach the centre: tile (3, 5) with 4-unit cells gives (14, 0,
        // 22).
        positions.emplace_back((static_cast<float>(x) + 0.5f) * unit.x, 0.0f, (static_cast<float>(z) + 0.5f) * unit.z);
      }
    }
  }
  return positions;
}

void FreeSpaceDecorator::Decorate(const GridDungeonModel& model, Transform& parent) const {
  if (!marker_) return;
  for (const Vector3& position : FreePositions(model)) marker_->Instantiate(position, Quaternion(1, 0, 0, 0), &parent);
}

}  // namespace engine::grid
