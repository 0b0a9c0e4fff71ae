#pragma once
#include <optional>
#include <vector>

#include "src/eventmodes/miner/generator/Cell.h"
#include "src/eventmodes/miner/generator/RandomSource.h"

namespace eventmodes::miner::generator {

// One layout run over an n x n board; cells are listed first index outermost.
class FieldGenerator {
 public:
  FieldGenerator(int gridSize, RandomSource& random);

  int gridSize() const { return gridSize_; }
  const Cell& At(int x, int y) const { return grid_[Index(x, y)]; }

  void Reset();
  // Callers keep the rectangle inside the board.
  bool CanPlaceGem(int startX, int startY, int a, int b) const;
  // A uniformly drawn free placement, own orientation or turned; none when the gem fits nowhere.
  std::optional<std::vector<int>> AddGemRandom(int gemWidth, int gemHeight);
  // The first free placement in scan order, own orientation first.
  std::optional<std::vector<int>> AddGemSequential(int gemWidth, int gemHeight);
  std::vector<int> PlaceGem(int startX, int startY, int a, int b);

 private:
  struct Placement {
    int x, y, a, b;
  };
  int Index(int x, int y) const { return x * gridSize_ + y; }
  std::vector<Placement> Candidates(int gemWidth, int gemHeight) const;

  int gridSize_;
  std::vector<Cell> grid_;
  RandomSource& random_;
};

}  // namespace eventmodes::miner::generator
