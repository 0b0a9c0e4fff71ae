#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class Text;
class WidgetTable;
}  // namespace engine

namespace shop {

// A fixed amount of gold for a fixed price in crystals; its values are the data's entry of the
// slot's object name. A slot the data does not know is hidden.
class GoldShopSlot final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnBuyClick();

  int price() const { return price_; }
  int gold() const { return gold_; }

 private:
  void OnBought(int gold, int earnedSpent, int buyedSpent);

  engine::Ref<engine::Button> buyButton_;
  engine::Ref<engine::Text> goldText_;
  engine::Ref<engine::Text> priceText_;
  int price_ = 0;
  int gold_ = 0;
};

}  // namespace shop
