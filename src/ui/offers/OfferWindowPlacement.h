#pragma once
#include <functional>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/offers/PopUpOfferType.h"

namespace engine {
class RectTransform;
}

namespace ui {

class PopupOfferTab;
class WindowUIAnimation;

// Where an offer window shows: popped up at its own position with the show animation, or inside
// the offer frame 64 units lower at once. In the frame it follows the tabs: its own kind's tab
// shows it, any other hides it.
class OfferWindowPlacement {
 public:
  static constexpr float kFrameOffset = 64.0f;

  // Remembers the body's position as the pop-up position and hides the window at once; the
  // window's own tab calls openInFrame (ShowInFrame without one).
  void Init(WindowUIAnimation* window, engine::RectTransform* body, offers::PopUpOfferType offerType,
            std::function<void()> openInFrame = {});
  void ShowAsPopUp(std::function<void()> onShown = {});
  void ShowInFrame();
  // Hidden at once and back at the pop-up position.
  void HideAtOnce();
  void Hide(std::function<void()> onHidden);
  // Hides the window: a pop-up runs onPopUpClosed once it is gone, a window in the frame closes
  // the frame at once.
  void Close(std::function<void()> onPopUpClosed);
  bool IsAtPopUpPosition() const;
  bool isShown() const { return shown_; }

 private:
  void OnTabClick(PopupOfferTab* const& tab);

  engine::Ref<WindowUIAnimation> window_;
  engine::Ref<engine::RectTransform> body_;
  engine::Vector2 popUpPosition_;
  offers::PopUpOfferType offerType_ = offers::PopUpOfferType::none;
  std::function<void()> openInFrame_;
  bool shown_ = false;
  core::Subscriptions subs_;
};

}  // namespace ui
