#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
}

namespace ui {

// An endless blink of the canvas group on its own object while the object is enabled: from 0 the
// alpha rises by speed per second of physics time until it reaches 1, then falls back to 0 the same
// way. It steps with the physics steps and allocates nothing.
class ChangeAlphaAnimation final : public engine::Component {
 public:
  void SetSpeed(float speed) { speed_ = speed; }

  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;

 private:
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  float speed_ = 1.0f;
  float alpha_ = 0;
  bool rising_ = true;
};

}  // namespace ui
