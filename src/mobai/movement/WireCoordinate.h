#pragma once
#include <cstdint>

namespace mobai {

// A coordinate as a 16-bit count of 0.02 units (sent in an int, the wire's smallest integer).
struct WireCoordinate {
  static constexpr float kLimit = 655.34f;
  // Truncated toward zero; beyond ±kLimit clamped (logged) rather than wrapped; +infinity is 0.
  static std::int32_t Pack(float value);
  static float Unpack(std::int32_t packed) { return static_cast<float>(packed) / 50.0f; }
};

}  // namespace mobai
