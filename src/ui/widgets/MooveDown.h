#pragma once
#include "engine/Component.h"

namespace ui {

// A slide of its own rectangle down by endPosY over downTime, easing out, each time the object is
// enabled. Every slide starts from where the rectangle was made, so an element shown again slides
// the same way instead of creeping lower each time.
class MooveDown final : public engine::Component {
 public:
  void SetSlide(float downTime, float endPosY) {
    downTime_ = downTime;
    endPosY_ = endPosY;
  }

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Place(float y);

  float downTime_ = 1.0f;
  float endPosY_ = 2.0f;
  float startPosY_ = 0;
  float elapsed_ = 0;
  bool sliding_ = false;
};

}  // namespace ui
