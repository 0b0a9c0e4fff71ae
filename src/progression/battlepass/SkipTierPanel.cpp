/*
 * Offers a tier skip for crystals and carries out the payment. The skip button's event works out a
 * price, writes it and opens the window; applying works the price out again and compares it with
 * the one shown. shown_ and price_ hold the state between the two steps.
 */
#include "src/progression/battlepass/SkipTierPanel.h"

#include <string>

#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/progression/BattlePass.h"
#include "src/progression/battlepass/BattlePassRewardEvents.h"
#include "src/progression/battlepass/TierSkipPrice.h"
#include "src/shop/Crystals.h"
#include "src/shop/CrystalsEvents.h"
#include "src/shop/Tokens.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace progression {

void SkipTierPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Window", &SkipTierPanel::windowAnimation_);
  t.Widget("Window/Frame/applyButton/price", &SkipTierPanel::priceText_);
  t.Click("Window/Frame/applyButton", &SkipTierPanel::OnApplyClick);
  t.Click("Window/Frame/closeButton", &SkipTierPanel::OnCloseClick);
}

void SkipTierPanel::Awake() {
  // The window starts hidden without an animation, matching shown_ being false.
  windowAnimation_->HideInstantly();
  subs_.Add<TierSkipButtonClickEvent>(this, &SkipTierPanel::OnTierSkipButtonClick);
}

void SkipTierPanel::OnDestroy() { subs_.Clear(); }

std::optional<int> SkipTierPanel::CurrentPrice() {
  const BattlePass* pass = BattlePass::Get();
  if (!pass || pass->IsLastTier()) return std::nullopt;
  // With half of the progress made and a full price of 30, 15 are left and the price is 20.
  return TierSkipPrice(pass->GetNextTirProgressPercent(), pass->GetPassTirPrice());
}

void SkipTierPanel::WritePrice(int price) {
  price_ = price;
  priceText_->set_text(std::to_string(price_));
}

void SkipTierPanel::OnTierSkipButtonClick() {
  const std::optional<int> found = CurrentPrice();
  if (!found) {
    engine::Log::Error("Tier skip: no price for the next tier; no skip offered");
    return;
  }
  WritePrice(*found);
  Show();
}

void SkipTierPanel::OnApplyClick() {
  // Hide clears shown_ before its animation plays, so a second tap on the closing window cannot
  // pay again.
  if (!shown_) return;
  // The bank may have moved since the window opened: what is paid is the price now.
  const std::optional<int> now = CurrentPrice();
  if (!now) {
    engine::Log::Error("Tier skip: the next tier has no price any more; nothing paid");
    Hide();
    return;
  }
  // If 20 was shown and the price is now 30, the window stays open with 30; if it is now 10, the
  // player pays 10.
  if (*now > price_) {
    // Never more than the player was shown: show the new price and let them confirm again.
    WritePrice(*now);
    return;
  }
  price_ = *now;
  auto& bus = core::GlobalEventManager::Get();
  if (shop::Crystals::CanBuy(price_)) {
    // Payment and the reset of the banked tokens come before the apply event, so its handlers find
    // both done.
    shop::Crystals::ReduceCrystals(price_);
    shop::Crystals::UpdateCrystals();
    shop::Tokens::SaveSimpleTokens(0);
    engine::Log::Info("Tier skip: paid " + std::to_string(price_) + " crystals");
    bus.GetEvent<SkipTierApplyEvent>().Publish();
  } else {
    bus.GetEvent<shop::OnPurchaseForCrystalsFailEvent>().Publish();
  }
  Hide();
}

void SkipTierPanel::Show() {
  shown_ = true;
  windowAnimation_->PlayShowAnimation();
}

void SkipTierPanel::Hide() {
  shown_ = false;
  windowAnimation_->PlayHideAnimation();
}

}  // namespace progression
