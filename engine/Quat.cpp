/*
 * Builds, reads and blends rotations on top of glm. Euler composes three AngleAxis turns, and
 * RotateTowards measures with Angle before stepping with SlerpUnclamped. Angles are degrees at the
 * interface and radians inside. Near-zero axes, directions and blends give identity instead of a
 * division by almost nothing.
 */
#include "engine/Quat.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kDeg2Rad = 0.017453292519943295f;
constexpr float kRad2Deg = 57.29577951308232f;

float Positive(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  // fmod keeps the sign, so -90 becomes 270. Adding 360 to a tiny negative can round to exactly
  // 360, which the next test turns into 0.
  if (d < 0) d += 360.0f;
  if (d >= 360.0f) d -= 360.0f;
  return d;
}
}  // namespace

Quaternion Quat::AngleAxis(float degrees, Vector3 axis) {
  const float len = glm::length(axis);
  if (len < 1e-6f) return identity();
  return glm::angleAxis(degrees * kDeg2Rad, axis / len);
}

Quaternion Quat::Euler(Vector3 d) {
  return AngleAxis(d.y, Vector3(0, 1, 0)) * AngleAxis(d.x, Vector3(1, 0, 0)) * AngleAxis(d.z, Vector3(0, 0, 1));
}

Vector3 Quat::EulerAngles(Quaternion q) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));  // m[column][row]
  const float sx = -m[2][1];
  float x, y, z;
  if (std::fabs(sx) < 0.9999995f) {
    x = std::asin(sx);
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down, y and z turn about the same line, so z is set to 0 and y takes
    // both: Euler(90, 50, 20) reads back as about (90, 30, 0).
    x = sx > 0 ? 1.5707963267948966f : -1.5707963267948966f;
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return Vector3(Positive(x * kRad2Deg), Positive(y * kRad2Deg), Positive(z * kRad2Deg));
}

Quaternion Quat::LookRotation(Vector3 forward, Vector3 up) {
  const float len = glm::length(forward);
  if (len < 1e-6f) return identity();
  const Vector3 z = forward / len;
  Vector3 x = glm::cross(up, z);
  if (glm::length(x) < 1e-6f) {
    // Looking along up: any right will do; keep it stable.
    x = glm::cross(std::fabs(z.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 0, 1), z);
  }
  x = glm::normalize(x);
  const Vector3 y = glm::cross(z, x);
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

float Quat::Angle(Quaternion a, Quaternion b) {
  const float d = std::min(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  // Nearly equal rotations read as 0 so tiny float noise does not look like a turn.
  return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(d) * kRad2Deg;
}

Quaternion Quat::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  a = glm::normalize(a);
  b = glm::normalize(b);
  if (glm::dot(a, b) < 0) b = -b;
  return glm::normalize(glm::slerp(a, b, t));
}

Quaternion Quat::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f)); }

Quaternion Quat::Lerp(Quaternion a, Quaternion b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // q and -q are the same rotation; without the flip, blending them halfway would sum to zero.
  if (glm::dot(a, b) < 0) b = -b;
  const Quaternion q(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
  const float len = glm::length(q);
  return len < 1e-9f ? identity() : q / len;
}

Quaternion Quat::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  const float angle = Angle(from, to);
  if (angle == 0) return to;
  // With 90 degrees to go and a limit of 30, t is 1/3. The zero angle must be handled before this
  // division.
  return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

}  // namespace engine
