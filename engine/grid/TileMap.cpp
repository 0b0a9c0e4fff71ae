/*
 * Rasterises cell rectangles into one row-major array of cell indices, so a lookup is a bounds
 * check and one read. The constructor fixes the area and fills it; later Fill calls can rewrite
 * tiles but never enlarge it.
 */
#include "engine/grid/TileMap.h"

#include <algorithm>
#include <limits>

namespace engine::grid {

TileMap::TileMap(const std::vector<Cell>& cells, int margin) {
  // Leaves a zero-sized area, where every lookup reads kEmpty and Fill writes nothing.
  if (cells.empty()) return;
  int minX = std::numeric_limits<int>::max(), minZ = minX;
  int maxX = std::numeric_limits<int>::min(), maxZ = maxX;
  for (const Cell& cell : cells) {
    minX = std::min(minX, cell.bounds.X());
    minZ = std::min(minZ, cell.bounds.Z());
    maxX = std::max(maxX, cell.bounds.X() + cell.bounds.width());
    maxZ = std::max(maxZ, cell.bounds.Z() + cell.bounds.length());
  }
  minX_ = minX - margin;
  minZ_ = minZ - margin;
  // Cells spanning x 2 to 7 (exclusive) with margin 1 give minX_ 1 and width 7, covering tiles 1
  // to 7.
  width_ = maxX - minX + 2 * margin;
  length_ = maxZ - minZ + 2 * margin;
  tiles_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(length_), kEmpty);
  for (std::size_t i = 0; i < cells.size(); ++i) Fill(cells[i].bounds, static_cast<int>(i));
}

int TileMap::At(int x, int z) const {
  const int lx = x - minX_;
  const int lz = z - minZ_;
  if (lx < 0 || lz < 0 || lx >= width_ || lz >= length_) return kEmpty;
  return tiles_[static_cast<std::size_t>(lz) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(lx)];
}

// Clips the rectangle to the area, so parts outside are dropped; a later write replaces an earlier
// one.
void TileMap::Fill(const Rectangle& bounds, int cellIndex) {
  for (int z = std::max(bounds.Z(), minZ_); z < std::min(bounds.Z() + bounds.length(), maxZ()); ++z) {
    for (int x = std::max(bounds.X(), minX_); x < std::min(bounds.X() + bounds.width(), maxX()); ++x) {
      tiles_[static_cast<std::size_t>(z - minZ_) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x - minX_)] =
          cellIndex;
    }
  }
}

}  // namespace engine::grid
