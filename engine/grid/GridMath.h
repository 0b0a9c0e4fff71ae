#pragma once
#include <cstdint>

#include "engine/Math.h"
#include "engine/grid/IntVector.h"

namespace engine::grid {

// The dungeon's unit conversions: one grid unit is 4 world units on every axis, and grid tile
// (x, z) covers world [4x, 4x + 4) x [4z, 4z + 4).
class GridMath {
 public:
  static constexpr float kGridUnit = 4.0f;

  // Truncates toward zero; NaN and values outside int32 (infinities too) give the smallest int32,
  // as the x86 conversion the dungeon's numbers were made with does.
  static std::int32_t Truncate(float value);
  // Each coordinate times 0.25, truncated.
  static IntVector WorldToGrid(Vector3 world);
  // Each coordinate times 4.
  static Vector3 GridToWorld(IntVector grid);
};

}  // namespace engine::grid
