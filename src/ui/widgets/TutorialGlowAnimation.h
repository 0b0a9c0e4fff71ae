#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
}

namespace ui {

// An endless glow of its own object while it is enabled: every duration it starts over at scale 1
// and alpha 1 (of the canvas group on it), growing to endScale while it fades out, both easing
// out. It keeps its own clock, so a step allocates nothing.
class TutorialGlowAnimation final : public engine::Component {
 public:
  void SetGlow(engine::Vector3 endScale, float duration) {
    endScale_ = endScale;
    duration_ = duration;
  }

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Show(float fraction);

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Vector3 endScale_{1.5f, 1.5f, 1.5f};
  float duration_ = 1.0f;
  float elapsed_ = 0;
};

}  // namespace ui
