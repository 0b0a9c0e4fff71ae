#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

namespace skills {

// A float carried by a remote call as a 16-bit value times 50, truncated. Out-of-range values clamp
// instead of wrapping, so a long lifetime never arrives negative.
inline std::int32_t PackFloat(float value) {
  const float scaled = value * 50.0f;
  if (!std::isfinite(scaled)) return 0;
  constexpr float kMin = std::numeric_limits<std::int16_t>::min();
  constexpr float kMax = std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int32_t>(std::trunc(std::fmax(kMin, std::fmin(kMax, scaled))));
}

inline float UnpackFloat(std::int32_t packed) { return static_cast<float>(packed) / 50.0f; }

}  // namespace skills
