#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/camera/OverheadView.h"

namespace hud {

// The run camera: follows one object with a fixed offset and smoothing, turning toward a fixed
// viewing angle; by default the overhead view's, down on the hero from above and behind.
class CameraController final : public engine::Component {
 public:
  // Followed; none stands still.
  engine::GameObject* player() const { return player_.get(); }
  void SetPlayer(engine::GameObject* player) { player_ = player; }
  engine::Vector3 offset() const { return offset_; }
  void SetOffset(engine::Vector3 offset) { offset_ = offset; }

  // Places the camera at point + offset + mouseOffset at once, turned to its viewing angle.
  void SetPosition(engine::Vector3 point);
  engine::Vector3 currPos() const { return currPos_; }

  void Awake() override;
  void LateUpdate() override;
  void OnApplicationFocus(bool focused) override { isWork_ = focused; }

 private:
  engine::Ref<engine::GameObject> player_;
  engine::Vector3 offset_{engine::OverheadView::Offset()};
  engine::Vector3 rotation_{engine::OverheadView::EulerAngles()};  // Euler degrees
  engine::Vector3 mouseOffset_{0.0f};  // only when placed at once
  float lerpF_ = 5.0f;                 // follow rate, per second
  float lerpRot_ = 3.0f;               // turn rate, per second
  engine::Vector3 currPos_{0.0f};
  bool isWork_ = true;
};

}  // namespace hud
