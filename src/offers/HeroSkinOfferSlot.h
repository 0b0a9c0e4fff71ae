#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/offers/HeroSkinOfferData.h"

namespace engine {
class Image;
class Text;
class WidgetTable;
}  // namespace engine

namespace offers {

// One skin offer in the shop: its picture, name and price; the buy button opens the skin offer window.
class HeroSkinOfferSlot final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void SetOfferData(const HeroSkinOfferData& offer);
  const HeroSkinOfferData& GetOfferData() const { return offer_; }
  void UpdateUI();
  void OnBuyClick();

 private:
  engine::Ref<engine::Image> picture_;
  engine::Ref<engine::Text> name_;
  engine::Ref<engine::Text> price_;
  HeroSkinOfferData offer_;
};

}  // namespace offers
