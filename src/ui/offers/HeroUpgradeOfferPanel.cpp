/*
 * Shows what the held upgrade offer would do for a hero the player owns, and runs its purchase.
 * TakeOffer joins the controller's offer with the roster's data for that hero, writes current and
 * offered values side by side, restarts the countdown and adds the bar button. It runs for a
 * restored offer, for a newly generated one and again at every opening from the button. On success
 * the buy event goes out first, then the hero's stored health and damage are recomputed, and last
 * the heroes' update is announced.
 */
#include "src/ui/offers/HeroUpgradeOfferPanel.h"

#include <string>

#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/heroes/HeroesController.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/offers/HeroUpgradeOfferController.h"
#include "src/offers/HeroUpgradeOfferEvents.h"
#include "src/offers/OfferChainEvents.h"
#include "src/offers/OfferTimerText.h"
#include "src/player/roster/HeroConfig.h"
#include "src/player/roster/HeroData.h"
#include "src/shop/HeroUpgradeOfferTransaction.h"
#include "src/shop/SpecialOfferType.h"
#include "src/ui/offers/OffersButtons.h"

namespace ui {
namespace {
// Null without a controller or an offer. The result points into the controller, so fetch it again
// after any wait.
const offers::HeroUpgradeOfferController::Offer* HeldUpgrade() {
  const offers::HeroUpgradeOfferController* controller = offers::HeroUpgradeOfferController::Get();
  return controller && controller->currentOffer() ? &*controller->currentOffer() : nullptr;
}
}  // namespace

// Defined here, where the transaction's type is complete, since unique_ptr has to be able to
// delete it.
HeroUpgradeOfferPanel::HeroUpgradeOfferPanel() = default;
HeroUpgradeOfferPanel::~HeroUpgradeOfferPanel() = default;

void HeroUpgradeOfferPanel::BindWidgets(engine::WidgetTable& t) {
  HeroOfferPanel::BindWidgets(t);
  t.Widget("Window/Frame/levels/current", &HeroUpgradeOfferPanel::currentLevel_);
  t.Widget("Window/Frame/levels/next", &HeroUpgradeOfferPanel::nextLevel_);
  t.Widget("Window/Frame/health/current", &HeroUpgradeOfferPanel::healthCurrent_);
  t.Widget("Window/Frame/health/next", &HeroUpgradeOfferPanel::healthNext_);
  t.Widget("Window/Frame/damage/current", &HeroUpgradeOfferPanel::damageCurrent_);
  t.Widget("Window/Frame/damage/next", &HeroUpgradeOfferPanel::damageNext_);
}

void HeroUpgradeOfferPanel::Start() {
  // The callback runs when a window popped up by the queue is closed; closing one opened from the
  // button does not publish the check event.
  InitWindow(offers::PopUpOfferType::heroUpgrade,
             [] { core::GlobalEventManager::Get().GetEvent<offers::OnHeroUpgradeOfferCheckEvent>().Publish(); });
  subs_.Add<offers::OnHeroUpgradeOfferButtonClickEvent>(this, &HeroUpgradeOfferPanel::OpenFromButton);
  subs_.Add<offers::OnHeroUpgradeOfferGenerateEvent>(this, &HeroUpgradeOfferPanel::OnGenerated);
  subs_.Add<offers::OnHeroUpgradeOfferBuyEvent>(this, &HeroUpgradeOfferPanel::OnBought);
  // A running offer comes back to the bar at every menu load, without popping up.
  if (const auto* offer = HeldUpgrade();
      offer && offer->duration - (core::TimeManager::GetUtcNow() - offer->creationDate) > engine::TimeSpan::Zero) {
    // The time left is the duration minus the offer's age: 24 hours less 20 leaves 4 and the offer
    // returns, while a result of zero or less leaves the bar without it.
    TakeOffer();
  }
}

void HeroUpgradeOfferPanel::OnGenerated() {
  TakeOffer();
  PopUp();
}

void HeroUpgradeOfferPanel::TakeOffer() {
  const auto* offer = HeldUpgrade();
  heroes::HeroesController* roster = heroes::HeroesController::Get();
  const player::HeroData* owned = offer && roster ? roster->GetHeroDataByConfig(*offer->hero) : nullptr;
  // An upgrade needs the hero's own data to compare with. Without an offer, a roster or that data,
  // the window, timer and bar stay as they were.
  if (!owned) return;
  const player::HeroConfig& hero = *offer->hero;
  // Levels count from zero in the data and from one on screen: a hero at powerLevel 3 offered
  // upgradeToLevel 4 reads "4" now and "5" next, and the title says 5 as well.
  const int level = offer->level.upgradeToLevel;
  std::string title = engine::Localization::Translate("tkUpgradeHeroPowerLevel");
  engine::Localization::ReplaceAll(title, "[hero_name]", engine::Localization::Translate(hero.heroName));
  engine::Localization::ReplaceAll(title, "[level_number]", std::to_string(level + 1));
  title_->set_text(title);
  quality_->set_text(hero.GetQualityName());
  quality_->set_color(hero.GetQualityColor(roster->heroConfigs()));
  heroImage_->set_sprite("Heroes/Offers/HeroUnlock/OfferImages/" + hero.heroName);
  currentLevel_->set_text(std::to_string(owned->powerLevel + 1));
  nextLevel_->set_text(std::to_string(level + 1));
  // Cuts the fraction off instead of rounding, so 149.9 reads "149". The purchase callback cuts
  // the stored values the same way, which keeps the hero's figures in line with those shown here.
  const auto whole = [](float value) { return std::to_string(static_cast<int>(value)); };
  healthCurrent_->set_text("<color=#2CE3FEFF>" + engine::Localization::Translate("tkHealth") + ": </color>" +
                           whole(owned->health));
  // The current figures are the hero's stored ones, while the next ones are computed by the roster
  // for the offered level.
  healthNext_->set_text("<color=#BDFE42FF>" + whole(roster->GetHealthOnLevel(*owned, level)) + "</color>");
  damageCurrent_->set_text("<color=#2CE3FEFF>" + engine::Localization::Translate("tkDamage") + ": </color>" +
                           whole(owned->damage));
  damageNext_->set_text("<color=#BDFE42FF>" + whole(roster->GetDamageOnLevel(*owned, level)) + "</color>");
  newPrice_->set_text(shop::GetPrice(offer->level.tier) + "$");
  oldPrice_->set_text(shop::PriceText(offer->level.oldPrice));
  // Matters at every opening from the button, which comes through here again and would otherwise
  // leave one more loop running each time.
  if (timer_) StopCoroutine(timer_);
  timer_ = StartCoroutine(UpdatingTimer());
  if (OffersButtons* bar = OffersButtons::Get()) {
    bar->AddButton("Heroes/Offers/HeroUnlock/OfferButtonImages/" + hero.heroName, offer->creationDate, offer->duration,
                   [] { core::GlobalEventManager::Get().GetEvent<offers::OnHeroUpgradeOfferButtonClickEvent>().Publish(); },
                   offers::PopUpOfferType::heroUpgrade);
  }
}

engine::Routine HeroUpgradeOfferPanel::UpdatingTimer() {
  // Ends when the controller no longer holds an offer, not when the time is up; until then an
  // expired offer shows an empty text.
  while (const auto* offer = HeldUpgrade()) {
    const engine::TimeSpan left = offer->duration - (core::TimeManager::GetUtcNow() - offer->creationDate);
    // An offer past its time (or configured without one) shows no countdown.
    timerText_->set_text(left > engine::TimeSpan::Zero
                             ? engine::Localization::Translate("tkEndsIn") + " <size=55><color=#FCFE19FF>" +
                                   offers::OfferTimerText::HoursAndMinutes(left, ":")
                             : std::string());
    co_await engine::WaitForSeconds{1.0f};
  }
  timer_ = {};
}

void HeroUpgradeOfferPanel::OpenFromButton() {
  // Filled anew before showing, because the hero's level, health and damage may have changed since
  // the offer was last taken.
  TakeOffer();
  ShowInFrame();
}

void HeroUpgradeOfferPanel::OnBuyClick() {
  const auto* offer = HeldUpgrade();
  // Refuses a further click until the success or failure callback clears buying_, so a running
  // transaction is not replaced.
  if (!offer || buying_) return;
  buying_ = true;
  // Both the transaction and its success callback use this config later, so it has to stay alive
  // until the purchase has ended.
  const player::HeroConfig& hero = *offer->hero;
  // A finished transaction is dropped only here, never inside its own callbacks.
  transaction_ = std::make_unique<shop::HeroUpgradeOfferTransaction>(
      hero, offer->level.upgradeToLevel, offer->level.tier,
      [this, &hero] {
        buying_ = false;
        // Goes out before the figures below are recomputed, so a listener to this event may still
        // read the old health and damage.
        core::GlobalEventManager::Get().GetEvent<offers::OnHeroUpgradeOfferBuyEvent>().Publish();
        heroes::HeroesController* roster = heroes::HeroesController::Get();
        if (player::HeroData* owned = roster ? roster->GetHeroDataByConfig(hero) : nullptr) {
          // Computed for the powerLevel the hero has at this point, and cut to a whole number:
          // 1234.7 is stored as 1234.
          owned->health = static_cast<float>(static_cast<int>(roster->GetHealthOnLevel(*owned, owned->powerLevel)));
          owned->damage = static_cast<float>(static_cast<int>(roster->GetDamageOnLevel(*owned, owned->powerLevel)));
        }
        // Follows the recomputation, so listeners that redraw the heroes read the new figures. It
        // goes out even when the hero's data was not found.
        core::GlobalEventManager::Get().GetEvent<heroes::OnHeroesDataUpdateEvent>().Publish();
      },
      [this] { buying_ = false; });
  // By now transaction_ owns the object, so it is held even if a callback comes at once.
  transaction_->StartTransaction();
}

}  // namespace ui
