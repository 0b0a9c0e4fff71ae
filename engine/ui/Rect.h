#pragma once
#include "engine/Math.h"

namespace engine {

// An axis-aligned rectangle: x, y of its minimum corner, width and height.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  Vector2 size() const { return {width, height}; }
  Vector2 center() const { return {x + width / 2, y + height / 2}; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  // Edges included.
  bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  bool operator==(const Rect&) const = default;
};

}  // namespace engine
