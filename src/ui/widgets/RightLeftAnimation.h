#pragma once
#include "engine/Component.h"

namespace ui {

// An endless sway of its own rectangle while the object is enabled: right by value over rightTime,
// then back to where it was made over leftTime, both easing out. It keeps its own clock, so a step
// allocates nothing; disabled, it stops where it is.
class RightLeftAnimation final : public engine::Component {
 public:
  void SetSway(float rightTime, float leftTime, int value) {
    rightTime_ = rightTime;
    leftTime_ = leftTime;
    value_ = value;
  }

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  float rightTime_ = 0.5f;
  float leftTime_ = 1.0f;
  int value_ = 10;
  float startPosX_ = 0;
  // Where the sway set out from: its rest, or where a disabling left it.
  float fromX_ = 0;
  float elapsed_ = 0;
};

}  // namespace ui
