#pragma once
#include <utility>
#include <vector>

#include "engine/grid/Cell.h"

namespace engine::grid {

class DungeonRandom;

// Which rooms a build joins by corridors: a minimum spanning tree over the rooms' integer centres,
// plus, with the given chance each, the non-tree pairs where one room is among the other's two
// nearest. Ties are broken by list order, so the result depends only on the cells and the draws.
class RoomGraph {
 public:
  // Pairs of indices into cells, tree edges first, then the loops drawn, each in distance order.
  static std::vector<std::pair<int, int>> Connect(const std::vector<Cell>& cells, float loopProbability,
                                                  DungeonRandom& random);
};

}  // namespace engine::grid
