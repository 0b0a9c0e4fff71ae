#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace hud {

// The run camera: follows one object with a fixed offset and smoothing, turning toward a fixed
// viewing angle.
class CameraController final : public engine::Component {
 public:
  engine::Ref<engine::GameObject> player;  // followed; none stands still
  engine::Vector3 offset{0.0f};
  engine::Vector3 rotation{0.0f};     // Euler degrees
  engine::Vector3 mouseOffset{0.0f};  // only when placed at once
  float lerpF = 5.0f;                 // follow rate, per second
  float lerpRot = 3.0f;               // turn rate, per second

  // Places the camera at point + offset + mouseOffset at once.
  void SetPosition(engine::Vector3 point);
  engine::Vector3 currPos() const { return currPos_; }

  void Awake() override;
  void LateUpdate() override;
  void OnApplicationFocus(bool focused) override { isWork_ = focused; }

 private:
  engine::Vector3 currPos_{0.0f};
  bool isWork_ = true;
};

}  // namespace hud
