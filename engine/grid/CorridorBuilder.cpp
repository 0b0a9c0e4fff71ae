/*
 * Walks an L-shaped path for each edge and turns it into typed cells and doors. The tile map links
 * a tile to its cell's index in the vector, not to its id, so the map and the vector must grow
 * together. Padding made for one edge is in the map for the next, which reuses it.
 */
#include "engine/grid/CorridorBuilder.h"

#include <algorithm>
#include <set>

#include "engine/grid/TileMap.h"

namespace engine::grid {

std::vector<CellDoor> CorridorBuilder::Build(std::vector<Cell>& cells, const std::vector<std::pair<int, int>>& edges,
                                             std::int32_t nextId) {
  TileMap tiles(cells);
  std::vector<CellDoor> doors;
  std::set<std::pair<std::int32_t, std::int32_t>> joined;
  for (const auto& [from, to] : edges) {
    const std::vector<IntVector> path = PathBetween(cells[static_cast<std::size_t>(from)].bounds.Center(),
                                                    cells[static_cast<std::size_t>(to)].bounds.Center());
    // Must run before the walk: it gives every path tile a cell to index, and it may reallocate
    // cells, which would leave the references taken below dangling.
    PadFreeStretches(path, cells, tiles, nextId);
    for (std::size_t k = 0; k < path.size(); ++k) {
      Cell& cell = cells[static_cast<std::size_t>(tiles.At(path[k].x, path[k].z))];
      if (cell.cellType == CellType::Unknown) cell.cellType = CellType::Corridor;
      if (k == 0) continue;
      const Cell& previous = cells[static_cast<std::size_t>(tiles.At(path[k - 1].x, path[k - 1].z))];
      if (previous.id == cell.id) continue;
      if (previous.cellType != CellType::Room && cell.cellType != CellType::Room) continue;
      // The key is ordered, so crossing from 7 to 3 and later from 3 to 7 both give (3, 7) and
      // make one door.
      if (!joined.insert(std::minmax(previous.id, cell.id)).second) continue;
      doors.push_back(CellDoor{{path[k - 1], path[k]}, {previous.id, cell.id}});
    }
  }
  return doors;
}

// From (2, 5) to (4, 3) in x and z: (2, 5), (3, 5), (4, 5), (4, 4), (4, 3). The z loop steps
// before it appends, so the corner appears once.
std::vector<IntVector> CorridorBuilder::PathBetween(IntVector from, IntVector to) {
  std::vector<IntVector> path;
  const int stepX = to.x >= from.x ? 1 : -1;
  for (int x = from.x;; x += stepX) {
    path.emplace_back(x, 0, from.z);
    if (x == to.x) break;
  }
  const int stepZ = to.z >= from.z ? 1 : -1;
  for (int z = from.z; z != to.z;) {
    z += stepZ;
    path.emplace_back(to.x, 0, z);
  }
  return path;
}

// Each maximal run of uncovered tiles on one straight leg becomes one cell.
void CorridorBuilder::PadFreeStretches(const std::vector<IntVector>& path, std::vector<Cell>& cells, TileMap& tiles,
                                       std::int32_t& nextId) {
  std::size_t k = 0;
  while (k < path.size()) {
    if (tiles.At(path[k].x, path[k].z) != TileMap::kEmpty) {
      ++k;
      continue;
    }
    std::size_t end = k + 1;
    // The second tile sets the run's direction. A run along x includes the corner and stops there,
    // so its bounds stay one tile wide.
    const bool alongX = end < path.size() && path[end].z == path[k].z;
    while (end < path.size() && tiles.At(path[end].x, path[end].z) == TileMap::kEmpty &&
           (alongX ? path[end].z == path[k].z : path[end].x == path[k].x)) {
      ++end;
    }
    // Paths can run toward lower coordinates, so the ends are sorted first; both count, so x from
    // 3 to 5 is width 3.
    const IntVector low = glm::min(path[k], path[end - 1]);
    const IntVector high = glm::max(path[k], path[end - 1]);
    Cell padding;
    padding.id = nextId++;
    padding.bounds = Rectangle{low, IntVector(high.x - low.x + 1, 1, high.z - low.z + 1)};
    padding.cellType = CellType::CorridorPadding;
    // Uses the index the padding is about to get, so this has to come before the push_back.
    tiles.Fill(padding.bounds, static_cast<int>(cells.size()));
    cells.push_back(std::move(padding));
    k = end;
  }
}

}  // namespace engine::grid
