#pragma once
#include "engine/Component.h"

namespace skills {

// Weaves its projectile sideways while it flies: right axis × sin(t × frequency + angleOffset) ×
// amplitude, t the seconds since launch. A shot's reset disables it; Set turns it on for the shot.
class ProjectileSinTraectory final : public engine::Component {
 public:
  void Set(float frequency, float amplitude, float angleOffset = 0) {
    frequency_ = frequency;
    amplitude_ = amplitude;
    angleOffset_ = angleOffset;
    set_enabled(true);
  }
  float frequency() const { return frequency_; }
  float amplitude() const { return amplitude_; }
  float angleOffset() const { return angleOffset_; }
  float Offset(float seconds) const;

 private:
  float frequency_ = 5;
  float amplitude_ = 2;
  float angleOffset_ = 0;
};

}  // namespace skills
