/*
 * Approximates a circle with short chords in the line's local space, so the ring moves with its
 * object.
 */
#include "src/skills/attackobjects/StrikeRing.h"

#include <cmath>

#include "engine/effects/LineRenderer.h"

namespace skills {

void StrikeRing::Draw(engine::LineRenderer& line, float radius) {
  line.set_useWorldSpace(false);
  line.set_positionCount(kPoints);
  for (int i = 0; i < kPoints - 1; ++i) {
    const float a = 0.1f * static_cast<float>(i);
    line.SetPosition(i, engine::Vector3(radius * std::cos(a), 0, radius * std::sin(a)));
  }
  // Point 61 stops at 6.1 rad, short of a full turn.
  line.SetPosition(kPoints - 1, line.GetPosition(0));
}

}  // namespace skills
