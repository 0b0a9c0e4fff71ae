#pragma once
#include "engine/Math.h"

namespace engine {

// The angle and distance a phone action game looks at its hero from: steeply down and behind, so
// that the room around the hero fills the screen and the hero stays at its centre.
struct OverheadView {
  static constexpr float kPitchDegrees = 55.0f;
  static constexpr float kDistance = 14.0f;

  // From the followed point to the camera.
  static Vector3 Offset();
  // The camera's rotation: pitched down by kPitchDegrees, facing +z.
  static Quaternion Rotation();
  static Vector3 EulerAngles() { return Vector3(kPitchDegrees, 0, 0); }
};

}  // namespace engine
