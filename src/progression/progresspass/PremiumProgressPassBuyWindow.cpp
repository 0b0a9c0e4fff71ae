/*
 * Shows what the premium pass contains and costs, and passes the player's press on as an event; no
 * purchase is made here. Once started, the window publishes a pointer to itself, and whoever
 * receives it can call UpdateUI with the reward totals and Show to bring the window up. Visibility
 * goes through windowAnimation_ alone.
 */
#include "src/progression/progresspass/PremiumProgressPassBuyWindow.h"

#include <cstdlib>
#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/items/Reward.h"
#include "src/progression/WorldReward.h"
#include "src/progression/progresspass/ProgressPassEvents.h"
#include "src/shop/BuyProgressPassTransaction.h"
#include "src/shop/SpecialOfferType.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace progression {
namespace {

// The multiplication sign is set smaller than the number through rich text, so 12 shows as a small
// x followed by 12.
std::string Count(int total) { return "<size=25>x</size>" + std::to_string(total); }

}  // namespace

void PremiumProgressPassBuyWindow::BindWidgets(engine::WidgetTable& t) {
  using W = PremiumProgressPassBuyWindow;
  t.Widget("Window", &W::windowAnimation_);
  t.Click("Window/Frame/closeButton", &W::Hide);
  t.Click("Window/Frame/buyButton", &W::OnBuyButtonClick);
  t.Widget("Window/Frame/buyButton/price", &W::price_);
  t.Widget("Window/Frame/rewards/ingots/count", &W::ingots_);
  t.Widget("Window/Frame/rewards/chests/count", &W::chests_);
  t.Widget("Window/Frame/rewards/gold/count", &W::gold_);
}

// Hidden without an animation in Awake, so the window is already out of sight when Start announces
// it.
void PremiumProgressPassBuyWindow::Awake() { windowAnimation_->HideInstantly(); }

void PremiumProgressPassBuyWindow::Start() {
  SetPrice();
  core::GlobalEventManager::Get().GetEvent<OnPremiumProgressPassBuyWindowAppearEvent>().Publish(this);
}

void PremiumProgressPassBuyWindow::UpdateUI(const std::vector<core::WorldReward>& worldsRewards) {
  // The totals run across all worlds: gold rewards of 100 and 50 and one chest give gold 150,
  // chests 1, ingots 0.
  int ingots = 0, chests = 0, gold = 0;
  for (const core::WorldReward& world : worldsRewards) {
    for (const items::Reward& reward : world.premiumRewards) {
      switch (reward.rewardType) {
        case core::RewardType::gold:
          gold += reward.count;
          break;
        case core::RewardType::chest:
          // A chest reward adds one whatever its count field holds.
          ++chests;
          break;
        case core::RewardType::ingots:
          ingots += reward.count;
          break;
        // Other kinds, such as heroes or crystals, have no counter in this window and are passed
        // over.
        default:
          break;
      }
    }
  }
  ingots_->set_text(Count(ingots));
  chests_->set_text(Count(chests));
  gold_->set_text(Count(gold));
}

void PremiumProgressPassBuyWindow::Show() { windowAnimation_->PlayShowAnimation(); }

void PremiumProgressPassBuyWindow::Hide() { windowAnimation_->PlayHideAnimation(); }

void PremiumProgressPassBuyWindow::SetPrice() {
  // The price constant is text, so it is parsed to a number before PriceText formats it.
  price_->set_text(shop::PriceText(std::strtof(shop::BuyProgressPassTransaction::kPrice, nullptr)));
}

void PremiumProgressPassBuyWindow::OnBuyButtonClick() {
  core::GlobalEventManager::Get().GetEvent<OnPremiumPassBuyButtonClickEvent>().Publish();
}

}  // namespace progression
