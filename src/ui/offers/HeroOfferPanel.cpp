/*
 * Carries the opening and closing that the hero offer panels share. A subclass calls InitWindow
 * first, then PopUp or ShowInFrame, and these two record in isOpenByButton_ how the window was
 * opened. OnCloseClick reads that record to decide whether the queue's callback has to run.
 */
#include "src/ui/offers/HeroOfferPanel.h"

#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/ui/offers/OffersButtons.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace ui {

void HeroOfferPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Window", &HeroOfferPanel::window_);
  t.Widget("Window/Frame", &HeroOfferPanel::body_);
  t.Widget("Window/Frame/title", &HeroOfferPanel::title_);
  t.Widget("Window/Frame/quality", &HeroOfferPanel::quality_);
  t.Widget("Window/Frame/heroImage", &HeroOfferPanel::heroImage_);
  t.Widget("Window/Frame/timerText", &HeroOfferPanel::timerText_);
  t.Widget("Window/Frame/oldPrice", &HeroOfferPanel::oldPrice_);
  t.Widget("Window/Frame/buyButton/price", &HeroOfferPanel::newPrice_);
  t.Click("Window/Frame/buyButton", &HeroOfferPanel::OnBuyClick);
  t.Click("Window/Frame/closeButton", &HeroOfferPanel::OnCloseClick);
}

void HeroOfferPanel::InitWindow(offers::PopUpOfferType offerType, std::function<void()> onQueueClosed) {
  offerType_ = offerType;
  onQueueClosed_ = std::move(onQueueClosed);
  placement_.Init(window_.get(), body_.get(), offerType, [this] { OpenFromButton(); });
}

void HeroOfferPanel::PopUp() {
  isOpenByButton_ = false;
  placement_.ShowAsPopUp();
}

void HeroOfferPanel::ShowInFrame() {
  isOpenByButton_ = true;
  placement_.ShowInFrame();
}

void HeroOfferPanel::OnCloseClick() {
  if (!placement_.isShown()) return;
  // Read before the reset below and captured by value, so reopening the window cannot change what
  // this close reports. The callback also holds its own copy of onQueueClosed_ and does not touch
  // the panel.
  const bool fromQueue = !isOpenByButton_;
  isOpenByButton_ = false;
  placement_.Close([fromQueue, onQueueClosed = onQueueClosed_] {
    if (fromQueue && onQueueClosed) onQueueClosed();
  });
}

// With the window already closed, OnCloseClick returns early and just the button is removed.
void HeroOfferPanel::OnBought() {
  RemoveOfferButton();
  OnCloseClick();
}

void HeroOfferPanel::RemoveOfferButton() {
  if (OffersButtons* bar = OffersButtons::Get()) bar->RemoveButton(offerType_);
}

}  // namespace ui
