#include "engine/camera/LensAberrations.h"

#include <algorithm>

namespace engine {

namespace {

// An intensity of 1 darkens by half.
constexpr float kDarknessPerIntensity = 0.5f;

}  // namespace

float LensAberrations::Darkness() const {
  if (!isActiveAndEnabled()) return 0;
  return std::clamp(vignetteIntensity_ * kDarknessPerIntensity, 0.0f, kMaxDarkness);
}

}  // namespace engine
