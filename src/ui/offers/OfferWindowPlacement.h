#pragma once
#include <functional>

#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class RectTransform;
}

namespace ui {

class WindowUIAnimation;

// Where an offer window shows: popped up at its own position with the show animation, or opened
// from its offer button 64 units lower at once.
class OfferWindowPlacement {
 public:
  static constexpr float kFrameOffset = 64.0f;

  // Remembers the body's position as the pop-up position and hides the window at once.
  void Init(WindowUIAnimation* window, engine::RectTransform* body);
  void ShowAsPopUp(std::function<void()> onShown = {});
  void ShowInFrame();
  // Hidden at once and back at the pop-up position.
  void HideAtOnce();
  void Hide(std::function<void()> onHidden);
  bool IsAtPopUpPosition() const;
  bool isShown() const { return shown_; }

 private:
  engine::Ref<WindowUIAnimation> window_;
  engine::Ref<engine::RectTransform> body_;
  engine::Vector2 popUpPosition_;
  bool shown_ = false;
};

}  // namespace ui
