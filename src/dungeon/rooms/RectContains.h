#pragma once
#include "engine/Math.h"
#include "engine/grid/Rectangle.h"

namespace dungeon {

// X <= p.x < X + width and Z <= p.z < Z + length, on a point in grid coordinates; y is ignored.
struct RectContains {
  static bool Contains(const engine::grid::Rectangle& rect, engine::Vector3 point) {
    return static_cast<float>(rect.X()) <= point.x && point.x < static_cast<float>(rect.X() + rect.width()) &&
           static_cast<float>(rect.Z()) <= point.z && point.z < static_cast<float>(rect.Z() + rect.length());
  }
};

}  // namespace dungeon
