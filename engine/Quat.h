#pragma once
#include "engine/Math.h"

namespace engine {

// Rotation helpers in the engine's convention: Euler angles in degrees applied z, then x, then y;
// forward is +z, up is +y, right is +x.
struct Quat {
  static Quaternion identity() { return Quaternion(1, 0, 0, 0); }
  static Quaternion Euler(Vector3 degrees);
  static Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
  // Angles in [0, 360).
  static Vector3 EulerAngles(Quaternion q);
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  // The rotation that looks along forward with up kept as near as it can; identity for a zero forward.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3(0, 1, 0));
  // The angle in degrees between two rotations, 0..180.
  static float Angle(Quaternion a, Quaternion b);
  // Spherical interpolation along the shorter arc; t is clamped to 0..1 (SlerpUnclamped does not).
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  // Normalized linear interpolation along the shorter arc; t clamped to 0..1.
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  // Turns from towards to by at most maxDegreesDelta (a negative delta turns away).
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
  static Quaternion Inverse(Quaternion q) { return glm::inverse(q); }
};

}  // namespace engine
