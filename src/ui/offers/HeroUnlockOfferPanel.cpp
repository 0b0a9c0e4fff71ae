/*
 * Presents the held hero unlock offer and runs its purchase. The offer itself stays with its
 * controller; the panel asks for it again whenever it needs it. Start restores an offer that still
 * has time left, a newly generated one is also popped up, and both go through TakeOffer, which
 * fills the window, restarts the countdown and adds the bar button. A successful purchase comes
 * back as the buy event, on which the shared OnBought removes the button and closes the window.
 */
#include "src/ui/offers/HeroUnlockOfferPanel.h"

#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/heroes/HeroesController.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/offers/HeroUnlockOfferController.h"
#include "src/offers/HeroUnlockOfferEvents.h"
#include "src/offers/OfferChainEvents.h"
#include "src/offers/OfferTimerText.h"
#include "src/perks/HeroStartPerk.h"
#include "src/player/roster/HeroConfig.h"
#include "src/shop/HeroUnlockOfferTransaction.h"
#include "src/shop/PurchaseEvents.h"
#include "src/shop/SpecialOfferType.h"
#include "src/ui/offers/OffersButtons.h"

namespace ui {
namespace {
// Points into the controller's own offer, and is null without a controller or without an offer.
// Don't keep it across a wait: the controller may have dropped the offer by then.
const offers::HeroUnlockOfferController::Offer* HeldOffer() {
  const offers::HeroUnlockOfferController* controller = offers::HeroUnlockOfferController::Get();
  return controller && controller->currentOffer() ? &*controller->currentOffer() : nullptr;
}
}  // namespace

// Constructor and destructor are defined here because the header only forward-declares the
// transaction, and unique_ptr needs the complete type to delete it.
HeroUnlockOfferPanel::HeroUnlockOfferPanel() = default;
HeroUnlockOfferPanel::~HeroUnlockOfferPanel() = default;

void HeroUnlockOfferPanel::BindWidgets(engine::WidgetTable& t) {
  HeroOfferPanel::BindWidgets(t);
  t.Widget("Window/Frame/perk1/icon", &HeroUnlockOfferPanel::perk1Icon_);
  t.Widget("Window/Frame/perk1/name", &HeroUnlockOfferPanel::perk1Name_);
  t.Widget("Window/Frame/perk2/icon", &HeroUnlockOfferPanel::perk2Icon_);
  t.Widget("Window/Frame/perk2/name", &HeroUnlockOfferPanel::perk2Name_);
}

void HeroUnlockOfferPanel::Start() {
  InitWindow(offers::PopUpOfferType::heroUnlock,
             [] { core::GlobalEventManager::Get().GetEvent<offers::OnHeroUnlockOfferCheckEvent>().Publish(); });
  subs_.Add<offers::OnHeroUnlockOfferButtonClickEvent>(this, &HeroUnlockOfferPanel::OpenFromButton);
  subs_.Add<offers::OnHeroUnlockOfferGenerateEvent>(this, &HeroUnlockOfferPanel::OnGenerated);
  subs_.Add<offers::OnHeroUnlockOfferBuyEvent>(this, &HeroUnlockOfferPanel::OnBought);
  // Stopping the offer takes its button away but leaves an open window alone.
  subs_.Add<offers::OnHeroUnlockOfferStopEvent>(this, &HeroUnlockOfferPanel::RemoveOfferButton);
  // A running offer comes back to the bar at every menu load, without popping up.
  if (const auto* offer = HeldOffer();
      offer && offer->duration - (core::TimeManager::GetUtcNow() - offer->creationDate) > engine::TimeSpan::Zero) {
    // With a duration of 24 hours, an offer made 23 hours ago has one hour left and is taken; one
    // made 25 hours ago gives minus one hour and is skipped.
    TakeOffer();
  }
}

// The texts are filled before the window appears, so it does not pop up with an earlier offer's
// contents.
void HeroUnlockOfferPanel::OnGenerated() {
  TakeOffer();
  PopUp();
}

void HeroUnlockOfferPanel::TakeOffer() {
  const auto* offer = HeldOffer();
  if (!offer || !offer->hero) return;
  const player::HeroConfig& hero = *offer->hero;
  title_->set_text(engine::Localization::Translate("tkUnlockHero") + ": " +
                   engine::Localization::Translate(hero.heroName));
  quality_->set_text(hero.GetQualityName());
  // The quality colour is worked out from the roster's list of heroes; without a roster the text
  // keeps the colour it had.
  if (const heroes::HeroesController* roster = heroes::HeroesController::Get()) {
    quality_->set_color(hero.GetQualityColor(roster->heroConfigs()));
  }
  heroImage_->set_sprite("Heroes/Offers/HeroUnlock/OfferImages/" + hero.heroName);
  perk1Icon_->set_sprite(hero.heroPerk1 ? hero.heroPerk1->icon : std::string());
  perk1Name_->set_text(hero.heroPerk1 ? hero.heroPerk1->GetPerkName() : std::string());
  perk2Icon_->set_sprite(hero.heroPerk2 ? hero.heroPerk2->icon : std::string());
  perk2Name_->set_text(hero.heroPerk2 ? hero.heroPerk2->GetPerkName() : std::string());
  // Needs no null check: HeldOffer found an offer above, so the controller exists.
  const offers::HeroUnlockOfferController* controller = offers::HeroUnlockOfferController::Get();
  newPrice_->set_text(shop::GetPrice(controller->tier()) + "$");
  oldPrice_->set_text(shop::PriceText(controller->oldPrice()));
  // One countdown at a time: a timer left from an earlier offer would go on writing the same text.
  if (timer_) StopCoroutine(timer_);
  timer_ = StartCoroutine(UpdatingTimer());
  if (OffersButtons* bar = OffersButtons::Get()) {
    bar->AddButton(
        "Heroes/Offers/HeroUnlock/OfferButtonImages/" + hero.heroName, offer->creationDate, offer->duration,
        [] { core::GlobalEventManager::Get().GetEvent<offers::OnHeroUnlockOfferButtonClickEvent>().Publish(); },
        offers::PopUpOfferType::heroUnlock);
  }
}

engine::Routine HeroUnlockOfferPanel::UpdatingTimer() {
  // The offer is fetched anew after every wait, so the loop ends once the controller holds none.
  // Running out of time does not end it; it just blanks the text.
  while (const auto* offer = HeldOffer()) {
    const engine::TimeSpan left = offer->duration - (core::TimeManager::GetUtcNow() - offer->creationDate);
    // An offer past its time (or configured without one) shows no countdown.
    timerText_->set_text(left > engine::TimeSpan::Zero
                             ? engine::Localization::Translate("tkEndsIn") + " <color=#FCFE19FF>" +
                                   offers::OfferTimerText::HoursAndMinutes(left, ":")
                             : std::string());
    // The text shows hours and minutes, so a pass per minute is enough; it can lag by up to a
    // minute.
    co_await engine::WaitForSeconds{60.0f};
  }
  timer_ = {};
}

void HeroUnlockOfferPanel::OpenFromButton() { ShowInFrame(); }

void HeroUnlockOfferPanel::OnBuyClick() {
  const auto* offer = HeldOffer();
  // buying_ stays set until one of the two callbacks runs, so a second click cannot replace a
  // transaction still under way.
  if (!offer || !offer->hero || buying_) return;
  buying_ = true;
  // The callbacks keep a reference to this config, not to the offer, so the config has to outlive
  // the transaction.
  const player::HeroConfig& hero = *offer->hero;
  // A finished transaction is dropped only here, never inside its own callbacks.
  transaction_ = std::make_unique<shop::HeroUnlockOfferTransaction>(
      hero, offers::HeroUnlockOfferController::Get()->tier(),
      [this, &hero] {
        buying_ = false;
        heroes::HeroesController* roster = heroes::HeroesController::Get();
        player::HeroData* data = roster ? roster->GetHeroDataByConfig(hero) : nullptr;
        // The data is null when there is no roster, and the event goes out all the same, so its
        // listeners have to allow for null.
        core::GlobalEventManager::Get().GetEvent<heroes::OnHeroUnlockEvent>().Publish(data);
        core::GlobalEventManager::Get().GetEvent<heroes::OnHeroesDataUpdateEvent>().Publish();
        // This is the event that leads to OnBought here, which removes the button and closes the
        // window.
        core::GlobalEventManager::Get().GetEvent<offers::OnHeroUnlockOfferBuyEvent>().Publish();
        core::GlobalEventManager::Get().GetEvent<shop::OnInAppPurchaseAnimationEndEvent>().Publish();
      },
      [this] {
        // After a failure the window and button stay, and clearing the flag lets the player try
        // again.
        buying_ = false;
        core::GlobalEventManager::Get().GetEvent<heroes::OnHeroesDataUpdateEvent>().Publish();
      });
  // Started only once transaction_ owns it, so the object is already held if a callback runs
  // straight away.
  transaction_->StartTransaction();
}

}  // namespace ui
