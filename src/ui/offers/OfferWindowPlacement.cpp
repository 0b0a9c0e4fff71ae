/*
 * Moves an offer window between two places of the same body: the position captured by Init, and
 * one kFrameOffset lower for the frame. The show and hide methods keep shown_ in step with the
 * window, while Close reads the body's current position to tell which of the two cases it ends.
 */
#include "src/ui/offers/OfferWindowPlacement.h"

#include <utility>

#include "engine/ui/RectTransform.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/ui/offers/PopupOfferTab.h"
#include "src/ui/offers/PopupOffersEvents.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace ui {

void OfferWindowPlacement::Init(WindowUIAnimation* window, engine::RectTransform* body,
                                offers::PopUpOfferType offerType, std::function<void()> openInFrame) {
  window_ = window;
  body_ = body;
  offerType_ = offerType;
  openInFrame_ = std::move(openInFrame);
  // Init has to run while the body still stands at its pop-up position, since later positions are
  // worked out from this one.
  if (body) popUpPosition_ = body->anchoredPosition();
  if (window) window->HideInstantly();
  subs_.Clear();
  subs_.Add<OnPopupOfferTabClickEvent>(this, &OfferWindowPlacement::OnTabClick);
}

void OfferWindowPlacement::OnTabClick(PopupOfferTab* const& tab) {
  if (tab && tab->GetOfferType() == offerType_) {
    if (openInFrame_) {
      openInFrame_();
    } else {
      ShowInFrame();
    }
  } else if (shown_) {
    HideAtOnce();
  }
}

void OfferWindowPlacement::ShowAsPopUp(std::function<void()> onShown) {
  if (!window_ || !body_) return;
  shown_ = true;
  body_->set_anchoredPosition(popUpPosition_);
  window_->PlayShowAnimation(std::move(onShown));
}

void OfferWindowPlacement::ShowInFrame() {
  if (!window_ || !body_) return;
  shown_ = true;
  body_->set_anchoredPosition(popUpPosition_ - engine::Vector2(0.0f, kFrameOffset));
  window_->ShowInstantly();
}

void OfferWindowPlacement::HideAtOnce() {
  if (!window_ || !body_) return;
  shown_ = false;
  window_->HideInstantly();
  body_->set_anchoredPosition(popUpPosition_);
}

// Leaves the body where it is, unlike HideAtOnce. Without a window the callback still runs, so a
// caller waiting on it goes on.
void OfferWindowPlacement::Hide(std::function<void()> onHidden) {
  shown_ = false;
  if (!window_) {
    if (onHidden) onHidden();
    return;
  }
  window_->PlayHideAnimation(std::move(onHidden));
}

void OfferWindowPlacement::Close(std::function<void()> onPopUpClosed) {
  if (IsAtPopUpPosition()) {
    Hide(std::move(onPopUpClosed));
    return;
  }
  Hide({});
  core::GlobalEventManager::Get().GetEvent<OnPopupOfferCloseClickEvent>().Publish();
}

bool OfferWindowPlacement::IsAtPopUpPosition() const {
  if (!body_) return true;
  const engine::Vector2 d = body_->anchoredPosition() - popUpPosition_;
  // Compares squared lengths: in the frame d is (0, -64), giving 4096, while a difference under
  // 0.00001 units still counts as the pop-up position.
  return d.x * d.x + d.y * d.y < 1e-10f;
}

}  // namespace ui
