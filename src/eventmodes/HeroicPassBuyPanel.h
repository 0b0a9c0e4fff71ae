#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/eventmodes/HeroicPassPurchase.h"

namespace engine {
class GameObject;
class Image;
class WidgetTable;
}  // namespace engine
namespace engine {
class Text;
}
namespace ui {
class WindowUIAnimation;
}

namespace eventmodes {

// The pop-up that sells the current event's pass: the heroic pass of a heroic challenge, the
// survival pass of the other points events, with the event's point icon and the store price.
class HeroicPassBuyPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  bool isShown() const { return shown_; }
  void Show();
  void Hide();

 private:
  void OnHeroicPassBuyButtonClick();
  void OnBuyClick();

  engine::Ref<engine::GameObject> content_;
  engine::Ref<ui::WindowUIAnimation> windowAnimation_;
  engine::Ref<engine::Text> buySurvivalPassText_, buySurvivalPassShadowText_, survivalPassRewardsText_, survivalPassText_, priceText_;
  engine::Ref<engine::Image> coinImage_;
  HeroicPassPurchase purchase_;
  bool shown_ = false;
  core::Subscriptions subs_;
};

}  // namespace eventmodes
