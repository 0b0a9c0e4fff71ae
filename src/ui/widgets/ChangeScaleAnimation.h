#pragma once
#include "engine/Component.h"

namespace ui {

// An endless pulse of its own object's scale between its rest scale and maxScale, pausing 0.1 s at
// each end, while the object is enabled; disabled, it rests at its rest scale. It keeps its own
// clock, so a step allocates nothing.
class ChangeScaleAnimation final : public engine::Component {
 public:
  void SetPulse(float maxScale, float time) {
    maxScale_ = maxScale;
    time_ = time;
  }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  float maxScale_ = 1.1f;
  float time_ = 0.5f;
  float startScale_ = 1.0f;
  float elapsed_ = 0;
};

}  // namespace ui
