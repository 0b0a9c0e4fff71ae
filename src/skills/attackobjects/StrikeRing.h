#pragma once
#include "engine/Math.h"

namespace engine {
class LineRenderer;
}

namespace skills {

// The one ring every telegraphed strike marks the ground with: 63 points in the object's own space,
// point i at (r cos(0.1 i), 0, r sin(0.1 i)) for i up to 61, and the last one back on the first.
struct StrikeRing {
  static constexpr int kPoints = 63;
  static void Draw(engine::LineRenderer& line, float radius);
};

}  // namespace skills
