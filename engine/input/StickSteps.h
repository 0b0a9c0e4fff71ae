#pragma once
#include "engine/Math.h"
#include "engine/input/GamepadButton.h"

namespace engine {

// Turns the pad's left stick into UI navigation steps, as the d-pad's presses are: one step when
// the stick is pushed past kPush along an axis, the next only after it came back under kRelease.
class StickSteps {
 public:
  static constexpr float kPush = 0.5f;
  static constexpr float kRelease = 0.3f;

  // The step an axis value gives, in screen axes (x right, y up); zero for none. value grows
  // right and up; axes other than the left stick's give none.
  Vector2 Step(GamepadAxis axis, float value);

 private:
  int x_ = 0;
  int y_ = 0;
};

}  // namespace engine
