#pragma once
#include <vector>

#include "engine/grid/Cell.h"

namespace engine::grid {

// Which cell covers each floor tile, over a fixed area: a dense lookup for the build's passes.
// Cells must not overlap; tiles outside the area read as empty.
class TileMap {
 public:
  static constexpr int kEmpty = -1;

  // Covers the cells' bounds grown by margin tiles on every side.
  TileMap(const std::vector<Cell>& cells, int margin = 0);

  // The index in the cell list of the cell covering tile (x, z), or kEmpty.
  int At(int x, int z) const;
  void Fill(const Rectangle& bounds, int cellIndex);

  int minX() const { return minX_; }
  int minZ() const { return minZ_; }
  int maxX() const { return minX_ + width_; }  // exclusive
  int maxZ() const { return minZ_ + length_; }  // exclusive

 private:
  int minX_ = 0;
  int minZ_ = 0;
  int width_ = 0;
  int length_ = 0;
  std::vector<int> tiles_;
};

}  // namespace engine::grid
