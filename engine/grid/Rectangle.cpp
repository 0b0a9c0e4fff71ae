/*
 * Floor-plan arithmetic on half-open tile ranges, so rectangles side by side share no tile.
 */
#include "engine/grid/Rectangle.h"

namespace engine::grid {

// Whole tiles only: a width of 7 at x 32 gives 35, where CenterF gives 35.5.
IntVector Rectangle::Center() const {
  return location + size / 2;
}

Vector3 Rectangle::CenterF() const {
  return Vector3(static_cast<float>(location.x) + static_cast<float>(size.x) * 0.5f, static_cast<float>(location.y),
                 static_cast<float>(location.z) + static_cast<float>(size.z) * 0.5f);
}

bool Rectangle::Contains(IntVector p) const {
  return location.x <= p.x && p.x < location.x + size.x && location.z <= p.z && p.z < location.z + size.z;
}

// Ranges 0 to 4 and 4 to 8 merely touch, and the strict comparisons reject them.
bool Rectangle::Intersects(const Rectangle& other) const {
  return location.x < other.location.x + other.size.x && other.location.x < location.x + size.x &&
         location.z < other.location.z + other.size.z && other.location.z < location.z + size.z;
}

}  // namespace engine::grid
