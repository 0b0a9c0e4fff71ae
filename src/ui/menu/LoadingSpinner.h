#pragma once
#include "engine/Component.h"

namespace ui {

// Turns the loading screen's spinner about the screen axis.
class LoadingSpinner final : public engine::Component {
 public:
  void Update() override;
  void set_speed(float degreesPerSecond) { speed_ = degreesPerSecond; }
  float angle() const { return angle_; }

 private:
  float speed_ = 1.0f;  // degrees per second
  float angle_ = 0.0f;  // degrees
};

}  // namespace ui
