#pragma once
#include "engine/Ref.h"
#include "src/progression/progresspass/ProgressPassSlot.h"

namespace engine {
class RectTransform;
class WidgetTable;
}  // namespace engine
namespace ui {
class SButton;
}

namespace progression {

// The start of the track. The premium variant carries the premium pass's buy button with its price
// ("buyButton", "buyButton/priceText"); once the pass is premium the button goes and the content
// moves down into its place.
class ProgressPassFirstSlot final : public ProgressPassSlot {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Start() override;
  void ShowRightProgressBar() override;
  void UpdateSlotUI() override;

  void OnBuyButtonClick();
  ui::SButton* buyButton() const { return buyButton_.get(); }

 private:
  void SetPrice();

  engine::Ref<engine::GameObject> progressBar_;
  engine::Ref<ui::SButton> buyButton_;
  engine::Ref<engine::RectTransform> content_;
  engine::Ref<engine::Text> priceText_;
};

}  // namespace progression
