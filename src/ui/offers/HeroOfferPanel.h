#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/offers/PopUpOfferType.h"
#include "src/ui/offers/OfferWindowPlacement.h"

namespace engine {
class Image;
class RectTransform;
class Text;
class WidgetTable;
}  // namespace engine

namespace ui {

class WindowUIAnimation;

// What the menu's hero offers share: the window with the hero's title, quality and picture, the
// countdown and the two prices, popped up by the offer queue or opened in the frame from its
// button. Closing a window the queue popped up lets the queue go on.
class HeroOfferPanel : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  bool isShown() const { return placement_.isShown(); }
  engine::Text* title() const { return title_.get(); }
  engine::Text* timerText() const { return timerText_.get(); }
  engine::Text* newPrice() const { return newPrice_.get(); }

  virtual void OnBuyClick() = 0;
  void OnCloseClick();

 protected:
  // The offer's own tab opens it through OpenFromButton; onQueueClosed runs once a window the
  // queue popped up is closed.
  void InitWindow(offers::PopUpOfferType offerType, std::function<void()> onQueueClosed);
  virtual void OpenFromButton() = 0;
  void PopUp();
  void ShowInFrame();
  // Bought: the button leaves the bar and the window closes.
  void OnBought();
  void RemoveOfferButton();

  engine::Ref<engine::Text> title_;
  engine::Ref<engine::Text> quality_;
  engine::Ref<engine::Image> heroImage_;
  engine::Ref<engine::Text> timerText_;
  engine::Ref<engine::Text> oldPrice_;
  engine::Ref<engine::Text> newPrice_;
  bool buying_ = false;
  engine::Coroutine timer_;
  core::Subscriptions subs_;

 private:
  engine::Ref<WindowUIAnimation> window_;
  engine::Ref<engine::RectTransform> body_;
  OfferWindowPlacement placement_;
  offers::PopUpOfferType offerType_ = offers::PopUpOfferType::none;
  std::function<void()> onQueueClosed_;
  bool isOpenByButton_ = false;
};

}  // namespace ui
