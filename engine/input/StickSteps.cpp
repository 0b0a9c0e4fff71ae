/*
 * Watches the left stick's two axes separately, keeping for each the side last reported so that a
 * held push gives one step.
 */
#include "engine/input/StickSteps.h"

#include <cmath>

namespace engine {

Vector2 StickSteps::Step(GamepadAxis axis, float value) {
  if (axis != GamepadAxis::LeftX && axis != GamepadAxis::LeftY) return {0, 0};
  int& held = axis == GamepadAxis::LeftX ? x_ : y_;
  const int side = value > kPush ? 1 : value < -kPush ? -1 : 0;
  // Values 0.6, 0.4, 0.6 give one step; 0.6, 0.2, 0.6 give two.
  if (std::abs(value) < kRelease) held = 0;
  if (side == 0 || side == held) return {0, 0};
  held = side;
  return axis == GamepadAxis::LeftX ? Vector2(static_cast<float>(side), 0) : Vector2(0, static_cast<float>(side));
}

}  // namespace engine
