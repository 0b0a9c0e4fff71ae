#pragma once
#include <cstdint>

namespace eventmodes::miner::generator {

// One board cell while a layout is built.
struct Cell {
  std::int32_t number = 0;  // x * n + y
  bool IsOccupied = false;
};

}  // namespace eventmodes::miner::generator
