#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/data/TraderEnums.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class LocalizedText;
class Text;
class WidgetTable;
}
namespace effects {
class GameEffect;
}
namespace shop {
class ShopSlotSelect;
}

namespace dungeon {

class PurchaseController;
class TraderController;

// One product entry of the trader window: what it sells, for how much, and its parts.
class ProductInfoController final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  // Every entry buys through its own purchase controller.
  void Awake() override;

  bool wasBuy = false;
  int price = 0;
  const effects::GameEffect* effect = nullptr;
  core::VendorProductType productType = core::VendorProductType::others;
  bool isRare = false;
  engine::Ref<engine::Image> prodImage;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Image> coinImg;
  engine::Ref<engine::LocalizedText> header;
  engine::Ref<engine::LocalizedText> description;
  engine::Ref<PurchaseController> purchaseController;
  engine::Ref<TraderController> traderController;
  engine::Ref<engine::GameObject> inventoryFullTooltip;
  engine::Ref<engine::Button> purchaseButton;
  engine::Ref<engine::GameObject> regularFrame;
  engine::Ref<engine::GameObject> rareFrame;
  engine::Ref<engine::GameObject> hower;
  // The entry's selection look over its frame, highlight, coin and price.
  engine::Ref<shop::ShopSlotSelect> shopSlotSelect;

 private:
  engine::Ref<engine::CanvasGroup> selectFrame_;
  engine::Ref<engine::CanvasGroup> selectHighlight_;
};

}  // namespace dungeon
