/*
 * Fills the price label once on waking, from the season content's price text, and passes a click
 * on the buy button straight to the purchase member.
 */
#include "src/progression/battlepass/BattlePassShop.h"

#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/progression/battlepass/PassSeasonContent.h"

namespace progression {

void BattlePassShop::BindWidgets(engine::WidgetTable& t) {
  t.Widget("buyButton/price", &BattlePassShop::price_);
  t.Click("buyButton", &BattlePassShop::OnBuyClick);
}

void BattlePassShop::Awake() { price_->set_text(PassSeasonContent::PriceText()); }

void BattlePassShop::OnBuyClick() { purchase_.Start(); }

}  // namespace progression
