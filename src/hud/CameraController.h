#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/camera/OverheadView.h"

namespace engine {
class Camera;
}

namespace hud {

// The run camera: follows one object with a fixed offset and smoothing, turning toward a fixed
// viewing angle; by default the overhead view's, down on the hero from above and behind. With the
// dynamic framing on it also looks ahead of the hero's movement or aim and widens the view while
// the hero moves or fires, narrowing it back after zoomInDelay seconds of rest.
class CameraController final : public engine::Component {
 public:
  static constexpr float kFramingFov = 35.0f;  // degrees, the base view with the dynamic framing

  // The switch every camera shares; off from start-up.
  static void UseCameraOffsets(bool use);
  static bool useCameraOffsets();

  // Followed; none stands still.
  engine::GameObject* player() const { return player_.get(); }
  void SetPlayer(engine::GameObject* player) { player_ = player; }
  engine::Vector3 offset() const { return offset_; }
  void SetOffset(engine::Vector3 offset) { offset_ = offset; }

  // How much further back along the offset the camera stands in the current window: in a tall one
  // its width spans what a wide window's height does, so the ground round the hero stays on the
  // screen and clear of the HUD's corners and the hero keeps its size in pixels; 1 in a wide one.
  static float AspectPullBack();

  // Places the camera at point + offset + mouseOffset at once, turned to its viewing angle.
  void SetPosition(engine::Vector3 point);
  engine::Vector3 currPos() const { return currPos_; }
  float curFov() const { return curFov_; }
  engine::Vector3 curAimOffset() const { return curAimOffset_; }
  // Explosions and bosses ask first: only what shows on the screen shakes the view.
  bool CanShake(engine::Vector3 point) const;
  // Shakes the view about the point it follows, up to intensity units and fading to nothing over
  // time seconds, swaying speed times a second; a new shake replaces a running one.
  void Shake(float intensity, float time, float speed);
  bool isShaking() const { return shakeLeft_ > 0; }
  engine::Vector3 shakeOffset() const { return shakeOffset_; }

  void Awake() override;
  void LateUpdate() override;
  void OnApplicationFocus(bool focused) override { isWork_ = focused; }

 private:
  void DeriveFovRange();
  void AimStep(bool moving, bool firing, engine::Vector3 direction);
  // In a boss fight the view leads toward the boss; without one it eases back.
  void BossFocusStep();
  void FovStep(bool moving, bool firing);
  void ShakeStep(float dt);

  engine::Ref<engine::GameObject> player_;
  engine::Ref<engine::Camera> curCamera_;
  engine::Vector3 offset_{engine::OverheadView::Offset()};
  engine::Vector3 rotation_{engine::OverheadView::EulerAngles()};  // Euler degrees
  engine::Vector3 mouseOffset_{0.0f};  // only when placed at once
  float fov_ = 60.0f;                  // degrees; the camera's own until the framing sets 35
  float lerpF_ = 5.0f;                 // follow rate, per second
  float lerpRot_ = 3.0f;               // turn rate, per second
  float zoomInDelay_ = 3.0f;           // seconds of rest before the view settles back
  float aimOffsetVal_ = 1.2f;          // world units
  float walkOffsetCoef_ = 0.4f;        // the aim offset's share while firing
  float aimOffsetLerp_ = 4.0f;         // clamped to 0..1 when used
  float fovMinCoef_ = 0.85f;
  float fovMaxCoef_ = 1.1f;
  float fovChangeDuration_ = 1.2f;     // seconds
  engine::AnimationCurve fovChangeCurve_ = engine::AnimationCurve::Linear(0, 0, 1, 1);
  float fovMin_ = 0.0f;
  float fovMax_ = 0.0f;
  float fovDelta_ = 0.0f;
  float curFov_ = 60.0f;
  float fovChangeTime_ = 0.0f;
  engine::Vector3 curAimOffset_{0.0f};
  float curResetTime_ = 0.0f;
  bool isPlayerActive_ = false;
  engine::Vector3 currPos_{0.0f};
  bool isWork_ = true;
  float shakeIntensity_ = 0.0f;
  float shakeTime_ = 0.0f;
  float shakeLeft_ = 0.0f;
  float shakeSpeed_ = 0.0f;
  float shakePhase_ = 0.0f;
  engine::Vector3 shakeOffset_{0.0f};
};

}  // namespace hud
