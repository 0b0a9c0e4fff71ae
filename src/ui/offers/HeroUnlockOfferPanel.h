#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/ui/offers/OfferWindowPlacement.h"

namespace engine {
class Image;
class RectTransform;
class Text;
class WidgetTable;
}  // namespace engine
namespace shop {
class HeroUnlockOfferTransaction;
}

namespace ui {

class WindowUIAnimation;

// The hero unlock offer in the main menu: the hero, its two signature perks, the prices and the
// countdown, its offer button, and the purchase that unlocks the hero.
class HeroUnlockOfferPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  HeroUnlockOfferPanel();
  ~HeroUnlockOfferPanel() override;

  void Start() override;

  bool isShown() const { return placement_.isShown(); }
  engine::Text* title() const { return title_.get(); }
  engine::Text* timerText() const { return timerText_.get(); }
  engine::Text* newPrice() const { return newPrice_.get(); }
  engine::Text* perk1Name() const { return perk1Name_.get(); }

  void OnBuyClick();
  void OnCloseClick();

 private:
  void OnGenerated();
  // Takes the held offer: the window's texts, its countdown and its offer button.
  void TakeOffer();
  void OpenFromButton();
  void OnBought();
  void OnStopped();
  engine::Routine UpdatingTimer();

  engine::Ref<WindowUIAnimation> window_;
  engine::Ref<engine::RectTransform> body_;
  engine::Ref<engine::Text> title_;
  engine::Ref<engine::Text> quality_;
  engine::Ref<engine::Image> heroImage_;
  engine::Ref<engine::Image> perk1Icon_;
  engine::Ref<engine::Text> perk1Name_;
  engine::Ref<engine::Image> perk2Icon_;
  engine::Ref<engine::Text> perk2Name_;
  engine::Ref<engine::Text> timerText_;
  engine::Ref<engine::Text> oldPrice_;
  engine::Ref<engine::Text> newPrice_;
  OfferWindowPlacement placement_;
  bool isOpenByButton_ = false;
  bool buying_ = false;
  engine::Coroutine timer_;
  std::unique_ptr<shop::HeroUnlockOfferTransaction> transaction_;
  core::Subscriptions subs_;
};

}  // namespace ui
