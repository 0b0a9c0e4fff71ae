#include "engine/navigation/WalkableErosion.h"

#include <Recast.h>

#include <vector>

namespace engine {

bool ErodeWalkableArea(rcContext& ctx, int radius, rcCompactHeightfield& chf) {
  // Recast's distance field holds 0 at an edge and at least 2 anywhere else, and takes off the
  // spans nearer than 2 * radius: with a radius of 0 nothing, with 1 the edge spans only.
  if (radius <= 0) return true;
  if (radius > 1) return rcErodeWalkableArea(&ctx, radius, chf);
  // A span is at an edge when it is not walkable or lacks a walkable neighbour on any side; all
  // are found before any is taken off, so the edge does not creep inwards.
  std::vector<int> edge;
  for (int z = 0; z < chf.height; ++z) {
    for (int x = 0; x < chf.width; ++x) {
      const rcCompactCell& cell = chf.cells[x + z * chf.width];
      for (int i = static_cast<int>(cell.index), end = static_cast<int>(cell.index + cell.count); i < end; ++i) {
        if (chf.areas[i] == RC_NULL_AREA) continue;
        const rcCompactSpan& span = chf.spans[i];
        int walkableSides = 0;
        for (int dir = 0; dir < 4; ++dir) {
          const int con = rcGetCon(span, dir);
          if (con == RC_NOT_CONNECTED) break;
          const int neighbour = x + rcGetDirOffsetX(dir) + (z + rcGetDirOffsetY(dir)) * chf.width;
          if (chf.areas[static_cast<int>(chf.cells[neighbour].index) + con] == RC_NULL_AREA) break;
          ++walkableSides;
        }
        if (walkableSides != 4) edge.push_back(i);
      }
    }
  }
  for (const int i : edge) chf.areas[i] = RC_NULL_AREA;
  return true;
}

}  // namespace engine
