/*
 * Turns the fixed pitch and distance into a camera offset, about 11.5 units up and 8 back.
 */
#include "engine/camera/OverheadView.h"

#include <cmath>

#include "engine/Quat.h"

namespace engine {

Vector3 OverheadView::Offset() {
  const float pitch = glm::radians(kPitchDegrees);
  return Vector3(0, std::sin(pitch) * kDistance, -std::cos(pitch) * kDistance);
}

Quaternion OverheadView::Rotation() { return Quat::Euler(EulerAngles()); }

}  // namespace engine
