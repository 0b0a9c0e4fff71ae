/*
 * Adds a yaw to a rotation by way of its Euler angles.
 */
#include "src/mobai/attacks/Yaw.h"

#include <cmath>

#include "engine/Quat.h"

namespace mobai {

engine::Quaternion Yaw::Rebuild(engine::Quaternion rotation, float degrees) {
  engine::Vector3 euler = engine::Quat::EulerAngles(rotation);
  for (int i = 0; i < 3; ++i) {
    euler[i] = std::fmod(euler[i], 360.0f);
    // fmod keeps the sign: -30 stays -30 and becomes 330 here, while 390 has already become 30.
    if (euler[i] < 0) euler[i] += 360.0f;
  }
  return engine::Quat::Euler(euler.x, euler.y + degrees, euler.z);
}

}  // namespace mobai
