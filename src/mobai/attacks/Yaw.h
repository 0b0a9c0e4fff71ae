#pragma once
#include "engine/Math.h"

namespace mobai {

// Rotations of the projectile patterns about the vertical axis.
struct Yaw {
  // The rotation rebuilt from its Euler angles (made positive) with degrees added to the yaw.
  static engine::Quaternion Rebuild(engine::Quaternion rotation, float degrees);
};

}  // namespace mobai
