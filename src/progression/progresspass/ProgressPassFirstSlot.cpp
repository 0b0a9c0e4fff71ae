/*
 * Adds an optional buy button to the common slot behaviour. Awake looks the button and its price
 * text up, Start subscribes to the click and fills in the price, and UpdateSlotUI swaps the button
 * for the shifted content once the pass reports premium. A press only publishes an event asking
 * for the purchase window. In the variant without a button the same code runs and skips these
 * steps.
 */
#include "src/progression/progresspass/ProgressPassFirstSlot.h"

#include <cstdlib>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Listen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/progression/LevelRewardsController.h"
#include "src/progression/progresspass/ProgressPassEvents.h"
#include "src/shop/BuyProgressPassTransaction.h"
#include "src/shop/SpecialOfferType.h"
#include "src/ui/widgets/SButton.h"

namespace progression {
namespace {

// The content's anchored position once the button is gone, 55 units below its anchor.
const engine::Vector2 kPremiumContentPosition{0, -55};

// Gives null when the path doesn't exist, so the variant without these children needs no widget
// entry for them.
template <class W>
W* Optional(engine::Transform& root, const char* path) {
  engine::Transform* at = root.Find(path);
  return at ? at->gameObject().GetComponent<W>() : nullptr;
}

}  // namespace

void ProgressPassFirstSlot::BindWidgets(engine::WidgetTable& t) {
  using S = ProgressPassFirstSlot;
  t.Widget("progressBar", &S::progressBar_);
  t.Widget("content", &S::content_);
}

// Only the premium variant has the buy button.
void ProgressPassFirstSlot::Awake() {
  ProgressPassSlot::Awake();
  buyButton_ = Optional<ui::SButton>(transform(), "buyButton");
  priceText_ = Optional<engine::Text>(transform(), "buyButton/priceText");
}

void ProgressPassFirstSlot::Start() {
  // Awake has already done the lookup; without a button there is nothing to listen to and no price
  // to show.
  if (!buyButton_) return;
  engine::Listen(buyButton_->onClick(), this, &ProgressPassFirstSlot::OnBuyButtonClick);
  SetPrice();
}

void ProgressPassFirstSlot::ShowRightProgressBar() { SetShown(progressBar_, true); }

void ProgressPassFirstSlot::UpdateSlotUI() {
  const LevelRewardsController* pass = LevelRewardsController::Get();
  // While the pass controller doesn't exist yet the button stays. The switch goes one way: this
  // method never brings the button back.
  if (buyButton_ && pass && pass->IsPremium()) {
    buyButton_->gameObject().SetActive(false);
    if (content_) content_->set_anchoredPosition(kPremiumContentPosition);
  }
  ProgressPassSlot::UpdateSlotUI();
}

void ProgressPassFirstSlot::OnBuyButtonClick() {
  core::GlobalEventManager::Get().GetEvent<OnPremiumPassOpenPurchaceWindowClickEvent>().Publish();
}

void ProgressPassFirstSlot::SetPrice() {
  if (priceText_) priceText_->set_text(shop::PriceText(std::strtof(shop::BuyProgressPassTransaction::kPrice, nullptr)));
}

}  // namespace progression
