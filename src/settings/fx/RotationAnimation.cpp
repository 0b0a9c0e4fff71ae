/*
 * Runs a coroutine between enable and disable that adds a fixed step to one world angle each
 * frame.
 */
#include "src/settings/fx/RotationAnimation.h"

#include "engine/GameObject.h"

namespace settings {

void RotationAnimation::Setup(float rotateSpeed, Axis axis) {
  rotateSpeed_ = rotateSpeed;
  axis_ = axis;
}

void RotationAnimation::OnEnable() { rotation_ = StartCoroutine(Rotate()); }

void RotationAnimation::OnDisable() { StopCoroutine(rotation_); }

engine::Routine RotationAnimation::Rotate() {
  while (true) {
    engine::Vector3 angles = transform().eulerAngles();
    if (axis_ == Axis::z) {
      // The step is per frame, not per second: a speed of 1 turns 60 degrees a second at 60 frames
      // and 30 at 30.
      angles.z += rotateSpeed_;
    } else if (axis_ == Axis::y) {
      angles.y += rotateSpeed_;
    } else {
      angles.x += rotateSpeed_;
    }
    transform().set_eulerAngles(angles);
    co_await engine::NextFrame{};
  }
}

}  // namespace settings
