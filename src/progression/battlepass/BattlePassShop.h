#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/progression/battlepass/PassPurchase.h"

namespace engine {
class Text;
class WidgetTable;
}  // namespace engine

namespace progression {

// The battle pass's slot in the shop: its price and buy button.
class BattlePassShop final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  engine::Text* price() const { return price_.get(); }
  void OnBuyClick();

 private:
  engine::Ref<engine::Text> price_;
  PassPurchase purchase_;
};

}  // namespace progression
