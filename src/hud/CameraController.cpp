#include "src/hud/CameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Screen.h"
#include "src/heroes/HeroesControl.h"
#include "src/hud/FireButton.h"
#include "src/mobskills/BossSpawner.h"

namespace hud {

namespace {
struct Framing {
  bool useCameraOffsets = false;
};
bool& UseOffsets() { return engine::ClientStatic<Framing>().useCameraOffsets; }

engine::Vector3 Horizontal(engine::Vector3 v) { return engine::Vector3(v.x, 0.0f, v.z); }

constexpr float kTwoPi = 6.2831853f;
}  // namespace

void CameraController::UseCameraOffsets(bool use) {
  UseOffsets() = use;
  CameraController* camera = engine::Singleton<CameraController>::Get();
  if (!camera) return;
  camera->fov_ = kFramingFov;
  camera->DeriveFovRange();
  camera->curFov_ = use ? camera->fovMin_ : kFramingFov;
}

bool CameraController::useCameraOffsets() { return UseOffsets(); }

void CameraController::DeriveFovRange() {
  fovMin_ = fov_ * fovMinCoef_;
  fovMax_ = fov_ * fovMaxCoef_;
  fovDelta_ = fovMax_ - fovMin_;
}

void CameraController::Awake() {
  curCamera_ = GetComponent<engine::Camera>();
  if (curCamera_) fov_ = curCamera_->fieldOfView();
  DeriveFovRange();
  curFov_ = UseOffsets() ? fovMin_ : fov_;
  currPos_ = transform().position();
  transform().set_rotation(engine::Quat::Euler(rotation_));
}

float CameraController::AspectPullBack() {
  const engine::Vector2 screen = engine::Screen::size();
  return screen.x > 0 && screen.y > screen.x ? screen.y / screen.x : 1.0f;
}

void CameraController::SetPosition(engine::Vector3 point) {
  currPos_ = point + offset_ * AspectPullBack() + mouseOffset_;
  transform().SetPositionAndRotation(currPos_, engine::Quat::Euler(rotation_));
}

void CameraController::LateUpdate() {
  if (!isWork_) return;
  DeriveFovRange();
  if (!player_) return;
  const float dt = engine::Time::deltaTime();
  if (UseOffsets()) {
    heroes::HeroesControl* control = heroes::HeroesControl::Get();
    const engine::Vector3 direction = control ? control->GetDirection() : engine::Vector3(0.0f);
    const bool moving = control && control->IsMoving();
    const bool firing = FireButton::isPressed();
    if (mobskills::BossSpawner::IsPlayerOnBoss()) {
      BossFocusStep();
    } else {
      AimStep(moving, firing, direction);
    }
    FovStep(moving, firing);
  }
  const engine::Vector3 target = player_->transform().position() + offset_ * AspectPullBack() + curAimOffset_;
  currPos_ = glm::mix(currPos_, target, std::clamp(dt * lerpF_, 0.0f, 1.0f));
  ShakeStep(dt);
  transform().set_position(currPos_ + shakeOffset_);
  const engine::Quaternion facing = engine::Quat::Euler(rotation_);
  transform().set_rotation(engine::Quat::Lerp(transform().rotation(), facing, std::min(1.0f, dt * lerpRot_)));
  if (curCamera_) curCamera_->set_fieldOfView(curFov_);
}

void CameraController::AimStep(bool moving, bool firing, engine::Vector3 direction) {
  const float t = std::clamp(aimOffsetLerp_, 0.0f, 1.0f);
  if (moving) {
    curResetTime_ = 0.0f;
    const engine::Vector3 aim = direction * aimOffsetVal_ * (firing ? walkOffsetCoef_ : 1.0f);
    const engine::Vector3 mixed = glm::mix(curAimOffset_, aim, t);
    curAimOffset_ = engine::Vector3(mixed.x, curAimOffset_.y, mixed.z);
  } else if (firing) {
    curResetTime_ = 0.0f;
    const engine::Vector3 facing = Horizontal(player_->transform().rotation() * engine::Vector3(0, 0, 1));
    curAimOffset_ = Horizontal(glm::mix(curAimOffset_, facing * aimOffsetVal_ * walkOffsetCoef_, t));
  } else if (curResetTime_ < zoomInDelay_) {
    curResetTime_ += engine::Time::deltaTime();
  } else {
    curAimOffset_ = glm::mix(curAimOffset_, engine::Vector3(0.0f), t);
  }
}

void CameraController::BossFocusStep() {
  curResetTime_ = 0.0f;
  const mobskills::BossSpawner* spawner = mobskills::BossSpawner::GetCurSpawner();
  const engine::GameObject* boss = spawner ? spawner->GetCurBoss() : nullptr;
  engine::Vector3 direction(0.0f);
  if (boss) {
    const engine::Vector3 toBoss = boss->transform().position() - player_->transform().position();
    if (glm::length(toBoss) >= 0.00001f) direction = Horizontal(glm::normalize(toBoss));
  }
  const float t = std::clamp(aimOffsetLerp_, 0.0f, 1.0f);
  curAimOffset_ = Horizontal(glm::mix(curAimOffset_, direction * aimOffsetVal_, t));
}

// The change goes on from wherever the view stands.
void CameraController::FovStep(bool moving, bool firing) {
  if (fovDelta_ <= 0.0f) return;
  if (moving || firing) {
    if (!isPlayerActive_) {
      isPlayerActive_ = true;
      fovChangeTime_ = fovChangeDuration_ * (curFov_ - fovMin_) / fovDelta_;
    }
    curFov_ = std::min(fovMax_, fovMin_ + fovDelta_ * fovChangeCurve_.Evaluate(fovChangeTime_ / fovChangeDuration_));
  } else {
    if (curResetTime_ < zoomInDelay_) return;
    if (isPlayerActive_) {
      isPlayerActive_ = false;
      fovChangeTime_ = fovChangeDuration_ * (fovMax_ - curFov_) / fovDelta_;
    }
    curFov_ = std::max(fovMin_, fovMax_ - fovDelta_ * fovChangeCurve_.Evaluate(fovChangeTime_ / fovChangeDuration_));
  }
  fovChangeTime_ += engine::Time::deltaTime();
}

bool CameraController::CanShake(engine::Vector3 point) const {
  if (!curCamera_) return false;
  const engine::Vector3 at = curCamera_->WorldToViewportPoint(point);
  return at.z > 0.0f && at.x >= 0.0f && at.x <= 1.0f && at.y >= 0.0f && at.y <= 1.0f;
}

void CameraController::Shake(float intensity, float time, float speed) {
  if (!(time > 0.0f) || !std::isfinite(time) || !std::isfinite(intensity) || !std::isfinite(speed)) return;
  shakeIntensity_ = std::max(0.0f, intensity);
  shakeTime_ = time;
  shakeLeft_ = time;
  shakeSpeed_ = std::max(0.0f, speed);
  shakePhase_ = 0.0f;
}

// The sway runs on two unrelated rates across and up the view, so it never settles into a line.
void CameraController::ShakeStep(float dt) {
  if (shakeLeft_ <= 0.0f) return;
  shakeLeft_ -= dt;
  if (shakeLeft_ <= 0.0f) {
    shakeLeft_ = 0.0f;
    shakeOffset_ = engine::Vector3(0.0f);
    return;
  }
  shakePhase_ += dt * shakeSpeed_ * kTwoPi;
  const float amount = shakeIntensity_ * shakeLeft_ / shakeTime_;
  const engine::Vector3 across = transform().rotation() * engine::Vector3(1, 0, 0);
  const engine::Vector3 up = transform().rotation() * engine::Vector3(0, 1, 0);
  shakeOffset_ = (across * std::sin(shakePhase_) + up * std::sin(shakePhase_ * 1.618f + 1.0f)) * (amount * 0.7071f);
}

}  // namespace hud
