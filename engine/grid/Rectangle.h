#pragma once
#include "engine/Math.h"
#include "engine/grid/IntVector.h"

namespace engine::grid {

// A cell's bounds in grid units. Lookups read x and z only.
struct Rectangle {
  IntVector location{0, 0, 0};
  IntVector size{1, 1, 1};

  int X() const { return location.x; }
  int Z() const { return location.z; }
  int width() const { return size.x; }
  int length() const { return size.z; }

  // Per axis location + size / 2, the division truncating toward zero.
  IntVector Center() const;
  // (X + width * 0.5, location y, Z + length * 0.5) in single precision.
  Vector3 CenterF() const;
  // X <= p.x < X + width and Z <= p.z < Z + length; y is ignored.
  bool Contains(IntVector p) const;
  // Whether the two share at least one tile on the floor.
  bool Intersects(const Rectangle& other) const;

  bool operator==(const Rectangle&) const = default;
};

}  // namespace engine::grid
