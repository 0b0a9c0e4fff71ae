#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/offers/HeroSkinOfferData.h"

namespace engine {
class GameObject;
class Text;
class WidgetTable;
}  // namespace engine
namespace ui {
class WindowUIAnimation;
}

namespace heroes {

// A daily skin offer of the shop: the skin's name, quality and what it brings, its price in
// crystals and the offers' time left, its model on the menu's hero stand while open; try it in a
// training run, or buy it. The crystals are taken before the skin is granted.
class HeroSkinOfferInfo final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override { subs_.Clear(); }

  void OnCloseClick();
  void OnTryClick();
  void OnBuyClick();
  bool shown() const;
  engine::Text* skinQualityText() const { return skinQualityText_.get(); }
  engine::Text* skinDescriptionText() const { return skinDescriptionText_.get(); }
  engine::Text* timerText() const { return timerText_.get(); }
  engine::Text* priceText() const { return priceText_.get(); }

 private:
  void OnHeroSkinOfferClick(const offers::HeroSkinOfferData& offer);
  std::string TimerText() const;

  engine::Ref<engine::GameObject> content_;
  engine::Ref<ui::WindowUIAnimation> windowAnimation_;
  engine::Ref<engine::Text> skinName_;
  engine::Ref<engine::Text> skinQualityText_;
  engine::Ref<engine::Text> skinDescriptionText_;
  engine::Ref<engine::Text> priceText_;
  engine::Ref<engine::Text> timerText_;
  engine::Ref<engine::GameObject> tryButton_;
  std::string skin_;
  offers::HeroSkinOfferData offerData_;
  core::Subscriptions subs_;
};

}  // namespace heroes
