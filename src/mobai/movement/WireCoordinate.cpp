/*
 * Turns a float coordinate into a small integer for sending.
 */
#include "src/mobai/movement/WireCoordinate.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/Log.h"

namespace mobai {

std::int32_t WireCoordinate::Pack(float value) {
  // Negative infinity passes this test and is clamped to -kLimit below.
  if (value == std::numeric_limits<float>::infinity() || std::isnan(value)) return 0;
  if (std::abs(value) > kLimit) {
    engine::Log::Warning("WireCoordinate: " + std::to_string(value) + " lies beyond ±655.34 and is clamped");
    value = std::clamp(value, -kLimit, kLimit);
  }
  // 1.239 scales to 61.95, is cut to 61 and unpacks as 1.22.
  return static_cast<std::int32_t>(value * 50.0f);
}

}  // namespace mobai
