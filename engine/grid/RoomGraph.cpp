/*
 * Builds corridor edges in Kruskal's manner: room pairs are sorted by squared centre distance and
 * walked shortest first. A pair that joins two separate groups becomes a tree edge, while a near
 * pair inside one group waits as a loop candidate. Random numbers are drawn only after that walk,
 * one per candidate.
 */
#include "engine/grid/RoomGraph.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "engine/grid/DungeonRandom.h"

namespace engine::grid {
namespace {

// Both indices point into the cell list, with a below b because rooms are gathered in ascending
// order.
struct RoomPair {
  std::int64_t distance2;
  int a;
  int b;
};

// Halves the path as it climbs, pointing nodes at their grandparents so later lookups are shorter.
int FindRoot(std::vector<int>& parent, int i) {
  while (parent[static_cast<std::size_t>(i)] != i) {
    parent[static_cast<std::size_t>(i)] = parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(i)])];
    i = parent[static_cast<std::size_t>(i)];
  }
  return i;
}

}  // namespace

std::vector<std::pair<int, int>> RoomGraph::Connect(const std::vector<Cell>& cells, float loopProbability,
                                                    DungeonRandom& random) {
  std::vector<int> rooms;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (cells[i].cellType == CellType::Room) rooms.push_back(static_cast<int>(i));
  }
  std::vector<RoomPair> pairs;
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    for (std::size_t j = i + 1; j < rooms.size(); ++j) {
      const IntVector d = cells[static_cast<std::size_t>(rooms[i])].bounds.Center() -
                          cells[static_cast<std::size_t>(rooms[j])].bounds.Center();
      // Widened before multiplying: an offset of 50000 squares to 2.5 billion, too much for a
      // 32-bit int.
      const std::int64_t d2 = static_cast<std::int64_t>(d.x) * d.x + static_cast<std::int64_t>(d.z) * d.z;
      pairs.push_back({d2, rooms[i], rooms[j]});
    }
  }
  std::sort(pairs.begin(), pairs.end(), [](const RoomPair& l, const RoomPair& r) {
    if (l.distance2 != r.distance2) return l.distance2 < r.distance2;
    if (l.a != r.a) return l.a < r.a;
    return l.b < r.b;
  });

  std::vector<int> parent(cells.size());
  std::iota(parent.begin(), parent.end(), 0);
  std::vector<int> nearSeen(cells.size(), 0);
  std::vector<std::pair<int, int>> edges;
  std::vector<const RoomPair*> loopCandidates;
  for (const RoomPair& pair : pairs) {
    // Must be read before the counts go up. Rooms at x = 0, 4 and 9 give squared distances 16, 25
    // and 81; the last pair closes a loop, yet is near because room 0 has been seen once.
    const bool near = nearSeen[static_cast<std::size_t>(pair.a)] < 2 || nearSeen[static_cast<std::size_t>(pair.b)] < 2;
    ++nearSeen[static_cast<std::size_t>(pair.a)];
    ++nearSeen[static_cast<std::size_t>(pair.b)];
    const int ra = FindRoot(parent, pair.a);
    const int rb = FindRoot(parent, pair.b);
    if (ra != rb) {
      parent[static_cast<std::size_t>(ra)] = rb;
      edges.emplace_back(pair.a, pair.b);
    } else if (near) {
      // Points into pairs, which must not grow or be reordered from here on.
      loopCandidates.push_back(&pair);
    }
  }
  for (const RoomPair* pair : loopCandidates) {
    if (random.NextFloat() < loopProbability) edges.emplace_back(pair->a, pair->b);
  }
  return edges;
}

}  // namespace engine::grid
