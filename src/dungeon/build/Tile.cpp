#include "src/dungeon/build/Tile.h"

#include "engine/Rng.h"

namespace dungeon {
namespace {
// A uniformly drawn member that is not open on all four sides; none without one.
template <std::size_t Count>
Tile* DrawGrowable(const std::array<Tile*, Count>& tiles, engine::Rng& random, int& index) {
  std::array<int, Count> candidates{};
  int count = 0;
  for (std::size_t i = 0; i < Count; ++i) {
    if (tiles[i] && !tiles[i]->IsFullyOpen()) candidates[static_cast<std::size_t>(count++)] = static_cast<int>(i);
  }
  if (count == 0) return nullptr;
  index = candidates[static_cast<std::size_t>(random.Range(0, count))];
  return tiles[static_cast<std::size_t>(index)];
}
}  // namespace

Tile* Tile::GetParentTile(engine::Rng&) { return this; }

Tile* Line::GetParentTile(engine::Rng& random) {
  int index = 0;
  return DrawGrowable(tiles, random, index);
}

Tile* Quad::GetParentTile(engine::Rng& random) {
  int index = 0;
  Tile* parent = DrawGrowable(tiles, random, index);
  if (!parent) return nullptr;
  lastTileNumber = index;
  Renumber();
  return parent;
}

void Quad::Renumber() {
  // Rows: the member linked to the parent; columns: the member the next step grows from.
  static constexpr int kNumbers[4][4][4] = {
      {{0, 1, 2, 3}, {0, 3, 2, 1}, {0, 1, 3, 2}, {0, 1, 2, 3}},
      {{3, 0, 1, 2}, {0, 1, 2, 3}, {1, 0, 3, 2}, {1, 0, 2, 3}},
      {{3, 2, 0, 1}, {2, 3, 0, 1}, {0, 1, 2, 3}, {2, 1, 0, 3}},
      {{3, 2, 1, 0}, {2, 3, 1, 0}, {1, 2, 3, 0}, {0, 1, 2, 3}},
  };
  static constexpr int kIdentity[4] = {0, 1, 2, 3};
  const bool known = firstTileNumber >= 0 && firstTileNumber < 4 && lastTileNumber >= 0 && lastTileNumber < 4;
  const int* numbers = known ? kNumbers[firstTileNumber][lastTileNumber] : kIdentity;
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    if (tiles[i]) tiles[i]->numberInGroup = numbers[i];
  }
}

}  // namespace dungeon
