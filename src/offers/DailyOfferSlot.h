#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/offers/DailyOfferInfo.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class WidgetTable;
}  // namespace engine

namespace offers {

// A daily deal in the shop: the item or hero copies with one price panel; its buy button opens
// the buy panel on it.
class DailyOfferSlot final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Update() override;

  void SetOffer(const OfferInfo& offer);
  // No deal: the item panel hidden and the buy button off.
  void Clear();
  void SetAds();
  void SetFree();
  void SetForGold(int cost);
  void SetForCrystals(int cost);
  const OfferInfo& offer() const { return offer_; }
  bool hasOffer() const { return hasOffer_; }
  void OnBuyClick();

 private:
  void ShowPricePanel(engine::GameObject* shown);

  engine::Ref<engine::GameObject> itemPanel_;
  engine::Ref<engine::Image> bg_;
  engine::Ref<engine::Image> icon_;
  engine::Ref<engine::Text> count_;
  engine::Ref<engine::Button> buyButton_;
  engine::Ref<engine::GameObject> adsPanel_;
  engine::Ref<engine::GameObject> freePanel_;
  engine::Ref<engine::GameObject> goldPanel_;
  engine::Ref<engine::GameObject> crystalsPanel_;
  engine::Ref<engine::Text> goldPrice_;
  engine::Ref<engine::Text> crystalsPrice_;
  OfferInfo offer_;
  bool hasOffer_ = false;
  float pulse_ = 0;
};

}  // namespace offers
