/*
 * Maps a linear fraction to an eased one by a closed formula for each curve, with no state. The
 * in-out curves join two halves at t = 0.5, where both give 0.5.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kHalfPi = std::numbers::pi_v<float> / 2;
}  // namespace

float EaseValue(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: { const float u = t - 1; return u * u * u + 1; }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4 * t * t * t;
      const float u = 2 * t - 2;
      return 0.5f * u * u * u + 1;
    }
    // Dips below zero first: t = 0.5 gives about -0.088.
    case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack: { const float u = t - 1; return u * u * ((kBack + 1) * u + kBack) + 1; }
    case Ease::InOutBack: {
      float u = t * 2;
      if (u < 1) return 0.5f * (u * u * ((kBackInOut + 1) * u - kBackInOut));
      // Shifts the second half to run from -1 to 0, so it mirrors the first about the midpoint.
      u -= 2;
      return 0.5f * (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2);
    }
    case Ease::InSine: return 1 - std::cos(t * kHalfPi);
    case Ease::OutSine: return std::sin(t * kHalfPi);
    case Ease::InOutSine: return -0.5f * (std::cos(std::numbers::pi_v<float> * t) - 1);
  }
  return t;
}

}  // namespace engine
