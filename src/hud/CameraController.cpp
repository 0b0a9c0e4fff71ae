#include "src/hud/CameraController.h"

#include <algorithm>

#include "engine/Quat.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace hud {

void CameraController::Awake() {
  currPos_ = transform().position();
  transform().set_rotation(engine::Quat::Euler(rotation_));
}

void CameraController::SetPosition(engine::Vector3 point) {
  currPos_ = point + offset_ + mouseOffset_;
  transform().SetPositionAndRotation(currPos_, engine::Quat::Euler(rotation_));
}

void CameraController::LateUpdate() {
  if (!isWork_ || !player_) return;
  const float dt = engine::Time::deltaTime();
  const engine::Vector3 target = player_->transform().position() + offset_;
  currPos_ = glm::mix(currPos_, target, std::clamp(dt * lerpF_, 0.0f, 1.0f));
  transform().set_position(currPos_);
  const engine::Quaternion facing = engine::Quat::Euler(rotation_);
  transform().set_rotation(engine::Quat::Lerp(transform().rotation(), facing, std::min(1.0f, dt * lerpRot_)));
}

}  // namespace hud
