#include "engine/grid/GridMath.h"

#include <limits>

namespace engine::grid {

std::int32_t GridMath::Truncate(float value) {
  // 2^31 is exactly representable; everything at or past it (or NaN) does not fit.
  if (!(value > -2147483649.0f && value < 2147483648.0f)) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

IntVector GridMath::WorldToGrid(Vector3 world) {
  return IntVector(Truncate(world.x * 0.25f), Truncate(world.y * 0.25f), Truncate(world.z * 0.25f));
}

Vector3 GridMath::GridToWorld(IntVector grid) {
  return Vector3(static_cast<float>(grid.x) * kGridUnit, static_cast<float>(grid.y) * kGridUnit,
                 static_cast<float>(grid.z) * kGridUnit);
}

}  // namespace engine::grid
