#pragma once
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class Tween;
}  // namespace engine

namespace ui {

// A reward slot popping in: it fades in while it grows past maxScale and settles at 1. It animates
// its own object and the canvas group on it.
class SlotAppearAnimation final : public engine::Component {
 public:
  void SetTiming(float maxScale, float appearTime) {
    maxScale_ = maxScale;
    appearTime_ = appearTime;
  }

  void Play(std::function<void()> onEnd = {});

  void Awake() override;

 private:
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  float maxScale_ = 1.2f;
  float appearTime_ = 0.25f;
  std::shared_ptr<engine::Tween> fade_;
  std::shared_ptr<engine::Tween> sequence_;
};

}  // namespace ui
