#include "engine/grid/CellSeparator.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace engine::grid {
namespace {

// Pairwise pushes settle in a few dozen passes for the dungeon's tens of cells; a pathological
// input that still cycles after this many is settled by MoveAsideStragglers.
constexpr int kSeparationPasses = 500;

std::vector<IntVector> Places(const std::vector<Cell>& cells) {
  std::vector<IntVector> places;
  places.reserve(cells.size());
  for (const Cell& cell : cells) places.push_back(cell.bounds.location);
  return places;
}

std::uint64_t HashOf(const std::vector<IntVector>& places) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const IntVector& p : places) {
    for (const int v : {p.x, p.z}) hash = (hash ^ static_cast<std::uint32_t>(v)) * 1099511628211ull;
  }
  return hash;
}

}  // namespace

void CellSeparator::Separate(std::vector<Cell>& cells) {
  // A pass depends only on where the cells stand, so once a placement comes back the passes
  // repeat in a cycle: the placement the last pass would leave is read off the cycle instead.
  std::vector<std::vector<IntVector>> seen{Places(cells)};
  std::unordered_multimap<std::uint64_t, int> passOf{{HashOf(seen.front()), 0}};
  for (int pass = 1; pass <= kSeparationPasses; ++pass) {
    if (!SeparationPass(cells)) return;
    std::vector<IntVector> places = Places(cells);
    const std::uint64_t hash = HashOf(places);
    const auto [from, to] = passOf.equal_range(hash);
    const auto repeat = std::find_if(from, to, [&](const auto& entry) {
      return seen[static_cast<std::size_t>(entry.second)] == places;
    });
    if (repeat != to) {
      const int start = repeat->second;
      const int period = pass - start;
      const auto& last = seen[static_cast<std::size_t>(start + (kSeparationPasses - start) % period)];
      for (std::size_t i = 0; i < cells.size(); ++i) cells[i].bounds.location = last[i];
      break;
    }
    passOf.emplace(hash, pass);
    seen.push_back(std::move(places));
  }
  MoveAsideStragglers(cells);
}

bool CellSeparator::SeparationPass(std::vector<Cell>& cells) {
  bool moved = false;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    for (std::size_t j = i + 1; j < cells.size(); ++j) {
      if (!cells[i].bounds.Intersects(cells[j].bounds)) continue;
      PushApart(cells[i], cells[j]);
      moved = true;
    }
  }
  return moved;
}
// Resolves one overlap along the axis where it is smaller: a takes the larger half, b the rest,
// each away from the other; with equal centres a goes to the low side.
void CellSeparator::PushApart(Cell& a, Cell& b) {
  Rectangle& ra = a.bounds;
  Rectangle& rb = b.bounds;
  const int overlapX = std::min(ra.X() + ra.width(), rb.X() + rb.width()) - std::max(ra.X(), rb.X());
  const int overlapZ = std::min(ra.Z() + ra.length(), rb.Z() + rb.length()) - std::max(ra.Z(), rb.Z());
  const bool alongX = overlapX <= overlapZ;
  const int overlap = alongX ? overlapX : overlapZ;
  // Twice the centre difference keeps halves integral.
  const int delta = alongX ? (2 * ra.X() + ra.width()) - (2 * rb.X() + rb.width())
                           : (2 * ra.Z() + ra.length()) - (2 * rb.Z() + rb.length());
  const int direction = delta > 0 ? 1 : -1;
  const int moveA = (overlap + 1) / 2;
  const int moveB = overlap - moveA;
  int& la = alongX ? ra.location.x : ra.location.z;
  int& lb = alongX ? rb.location.x : rb.location.z;
  la += direction * moveA;
  lb -= direction * moveB;
}

void CellSeparator::MoveAsideStragglers(std::vector<Cell>& cells) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    bool overlaps = false;
    int right = cells[i].bounds.X();
    for (std::size_t j = 0; j < cells.size(); ++j) {
      right = std::max(right, cells[j].bounds.X() + cells[j].bounds.width());
      if (j != i && cells[i].bounds.Intersects(cells[j].bounds)) overlaps = true;
    }
    if (overlaps) cells[i].bounds.location.x = right;
  }
}

}  // namespace engine::grid
