/*
 * Places gems as rectangles on a square grid, marking their cells occupied and returning the cell
 * numbers. Both Add methods list the free placements through Candidates, pick one and hand it to
 * PlaceGem; occupied cells add up until Reset. The random source is held by reference and must
 * outlive the generator.
 */
#include "src/eventmodes/miner/generator/FieldGenerator.h"

#include <algorithm>
#include <cstddef>

namespace eventmodes::miner::generator {

// gridSize_ is declared before grid_, so the clamped size is ready when the grid is sized. A
// negative size gives an empty board on which no gem fits.
FieldGenerator::FieldGenerator(int gridSize, RandomSource& random)
    : gridSize_(std::max(gridSize, 0)), grid_(static_cast<std::size_t>(gridSize_ * gridSize_)), random_(random) {
  // A cell's number equals its index in grid_; Reset leaves the numbers as they are.
  for (int i = 0; i < static_cast<int>(grid_.size()); ++i) grid_[static_cast<std::size_t>(i)].number = i;
}

void FieldGenerator::Reset() {
  for (Cell& cell : grid_) cell.IsOccupied = false;
}

bool FieldGenerator::CanPlaceGem(int startX, int startY, int a, int b) const {
  for (int x = startX; x < startX + a; ++x) {
    for (int y = startY; y < startY + b; ++y) {
      if (grid_[static_cast<std::size_t>(Index(x, y))].IsOccupied) return false;
    }
  }
  return true;
}

std::vector<FieldGenerator::Placement> FieldGenerator::Candidates(int gemWidth, int gemHeight) const {
  std::vector<Placement> found;
  if (gemWidth < 1 || gemHeight < 1) return found;
  const auto collect = [&](int a, int b) {
    // These bounds keep the rectangle on the board, as CanPlaceGem requires; a gem longer than the
    // board gets no pass at all.
    for (int x = 0; x <= gridSize_ - a; ++x) {
      for (int y = 0; y <= gridSize_ - b; ++y) {
        if (CanPlaceGem(x, y, a, b)) found.push_back({x, y, a, b});
      }
    }
  };
  collect(gemWidth, gemHeight);
  // A turned square is the same placement and would be listed twice. On an empty 3 x 3 board a 2 x
  // 1 gem has 6 + 6 = 12 candidates, a 2 x 2 gem just 4.
  if (gemWidth != gemHeight) collect(gemHeight, gemWidth);
  return found;
}

std::optional<std::vector<int>> FieldGenerator::AddGemRandom(int gemWidth, int gemHeight) {
  const std::vector<Placement> candidates = Candidates(gemWidth, gemHeight);
  // Checked before the draw, because Next needs a count of at least 1.
  if (candidates.empty()) return std::nullopt;
  const int count = static_cast<int>(candidates.size());
  // A source answering outside the range must not index past the list.
  const int drawn = std::clamp(random_.Next(count), 0, count - 1);
  const Placement& p = candidates[static_cast<std::size_t>(drawn)];
  return PlaceGem(p.x, p.y, p.a, p.b);
}

std::optional<std::vector<int>> FieldGenerator::AddGemSequential(int gemWidth, int gemHeight) {
  const std::vector<Placement> candidates = Candidates(gemWidth, gemHeight);
  if (candidates.empty()) return std::nullopt;
  const Placement& p = candidates.front();
  return PlaceGem(p.x, p.y, p.a, p.b);
}

// Does not test whether the cells are free. On a board of size 5, a start of (1, 2) with a = 2 and
// b = 1 returns 7 and 12.
std::vector<int> FieldGenerator::PlaceGem(int startX, int startY, int a, int b) {
  std::vector<int> cells;
  cells.reserve(static_cast<std::size_t>(std::max(a * b, 0)));
  for (int x = startX; x < startX + a; ++x) {
    for (int y = startY; y < startY + b; ++y) {
      Cell& cell = grid_[static_cast<std::size_t>(Index(x, y))];
      cell.IsOccupied = true;
      cells.push_back(cell.number);
    }
  }
  return cells;
}

}  // namespace eventmodes::miner::generator
