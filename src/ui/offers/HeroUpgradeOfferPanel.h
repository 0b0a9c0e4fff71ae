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
class HeroUpgradeOfferTransaction;
}

namespace ui {

class WindowUIAnimation;

// The hero upgrade offer in the main menu: the hero's level, health and damage now and at the
// level sold, the prices and the countdown, its offer button, and the purchase that raises it.
class HeroUpgradeOfferPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  HeroUpgradeOfferPanel();
  ~HeroUpgradeOfferPanel() override;

  void Start() override;

  bool isShown() const { return placement_.isShown(); }
  engine::Text* title() const { return title_.get(); }
  engine::Text* nextLevel() const { return nextLevel_.get(); }
  engine::Text* healthNext() const { return healthNext_.get(); }
  engine::Text* timerText() const { return timerText_.get(); }

  void OnBuyClick();
  void OnCloseClick();

 private:
  void OnGenerated();
  // Takes the held offer: the window's texts, its countdown and its offer button.
  void TakeOffer();
  void OpenFromButton();
  void OnBought();
  engine::Routine UpdatingTimer();

  engine::Ref<WindowUIAnimation> window_;
  engine::Ref<engine::RectTransform> body_;
  engine::Ref<engine::Text> title_;
  engine::Ref<engine::Text> quality_;
  engine::Ref<engine::Image> heroImage_;
  engine::Ref<engine::Text> currentLevel_;
  engine::Ref<engine::Text> nextLevel_;
  engine::Ref<engine::Text> healthCurrent_;
  engine::Ref<engine::Text> healthNext_;
  engine::Ref<engine::Text> damageCurrent_;
  engine::Ref<engine::Text> damageNext_;
  engine::Ref<engine::Text> timerText_;
  engine::Ref<engine::Text> oldPrice_;
  engine::Ref<engine::Text> newPrice_;
  OfferWindowPlacement placement_;
  bool isOpenByButton_ = false;
  bool buying_ = false;
  engine::Coroutine timer_;
  std::unique_ptr<shop::HeroUpgradeOfferTransaction> transaction_;
  core::Subscriptions subs_;
};

}  // namespace ui
