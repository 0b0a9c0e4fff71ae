#pragma once
#include <vector>

#include "engine/grid/Cell.h"

namespace engine::grid {

// Moves cells apart, in whole tiles, until no two overlap (touching is allowed). Integer-only, so
// equal inputs give equal results everywhere.
class CellSeparator {
 public:
  static void Separate(std::vector<Cell>& cells);

 private:
  // Every overlapping pair in index order, each pushed as it is met; false when none overlapped.
  static bool SeparationPass(std::vector<Cell>& cells);
  static void PushApart(Cell& a, Cell& b);
  static void MoveAsideStragglers(std::vector<Cell>& cells);
};

}  // namespace engine::grid
