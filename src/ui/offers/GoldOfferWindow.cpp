/*
 * Fills the gold offer's window from the offer's announcement, counts down its one day and ties
 * the window to its button in the offer bar. Events drive it: the announcement fills the texts,
 * the first show pops the window up, a click on the bar's button opens it in the frame, and a
 * purchase sends the coins off, then takes button and window away. The countdown handle is shared,
 * since a new announcement and a purchase both have to stop a running countdown.
 */
#include "src/ui/offers/GoldOfferWindow.h"

#include <string>

#include "engine/loc/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/offers/GoldOfferEvents.h"
#include "src/offers/OfferChainEvents.h"
#include "src/offers/OfferTimerText.h"
#include "src/shop/GoldEvents.h"
#include "src/ui/offers/OffersButtons.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace ui {

void GoldOfferWindow::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Window", &GoldOfferWindow::window_);
  t.Widget("Window/Frame", &GoldOfferWindow::body_);
  t.Widget("Window/Frame/goldImage", &GoldOfferWindow::goldImage_);
  t.Widget("Window/Frame/goldText", &GoldOfferWindow::goldText_);
  t.Widget("Window/Frame/timerText", &GoldOfferWindow::timerText_);
  t.Widget("Window/Frame/buyButton/price", &GoldOfferWindow::price_);
  t.Click("Window/Frame/buyButton", &GoldOfferWindow::OnBuyClick);
  t.Click("Window/Frame/closeButton", &GoldOfferWindow::OnCloseClick);
}

void GoldOfferWindow::Start() {
  placement_.Init(window_.get(), body_.get(), offers::PopUpOfferType::goldOffer);
  subs_.Add<offers::OnGoldOfferReadyEvent>(this, &GoldOfferWindow::OnReady);
  subs_.Add<offers::OnGoldOfferFirstShowEvent>(this, &GoldOfferWindow::OnFirstShow);
  subs_.Add<offers::OnGoldOfferBuySuccessEvent>(this, &GoldOfferWindow::OnBought);
  subs_.Add<offers::OnGoldOfferButtonClickEvent>(this, &GoldOfferWindow::ShowFromButton);
  // Published last, so that an offer announced in answer already finds OnReady subscribed.
  core::GlobalEventManager::Get().GetEvent<offers::OnGoldOfferWindowAppearEvent>().Publish();
}

void GoldOfferWindow::OnReady(const offers::GoldOfferAnnouncement& offer) {
  goldText_->set_text("<size=50>x</size>" + std::to_string(offer.gold));
  price_->set_text(offer.price);
  const engine::DateTime endTime = offer.appearTime + engine::TimeSpan::FromDays(1);
  // A repeated announcement replaces the running countdown. Two loops would both write timerText_,
  // and the older one would remove the button at its own end time.
  if (countdown_) StopCoroutine(countdown_);
  countdown_ = StartCoroutine(Countdown(endTime));
  if (OffersButtons* bar = OffersButtons::Get()) {
    bar->AddButton(
        offer.buttonIcon, offer.appearTime, engine::TimeSpan::FromDays(1),
        [] { core::GlobalEventManager::Get().GetEvent<offers::OnGoldOfferButtonClickEvent>().Publish(); },
        offers::PopUpOfferType::goldOffer);
  }
}

engine::Routine GoldOfferWindow::Countdown(engine::DateTime endTime) {
  while (true) {
    const engine::TimeSpan left = endTime - core::TimeManager::GetUtcNow();
    // Checked once a second: with 0.4 seconds left the text is written once more, and the button
    // goes on the next pass.
    if (left <= engine::TimeSpan::Zero) break;
    timerText_->set_text(engine::Localization::Translate("tkEndsIn") + " <color=#FFF600FF>" +
                         offers::OfferTimerText::Build(left, ":"));
    co_await engine::WaitForSeconds{1.0f};
  }
  // Cleared because the routine ends here by itself, which leaves no finished countdown for others
  // to stop. Only the button goes; an open window stays until it is closed.
  countdown_ = {};
  if (OffersButtons* bar = OffersButtons::Get()) bar->RemoveButton(offers::PopUpOfferType::goldOffer);
}

void GoldOfferWindow::OnFirstShow() { placement_.ShowAsPopUp(); }

void GoldOfferWindow::ShowFromButton() { placement_.ShowInFrame(); }

void GoldOfferWindow::OnBuyClick() {
  core::GlobalEventManager::Get().GetEvent<offers::OnGoldOfferBuyButtonClickEvent>().Publish();
}

void GoldOfferWindow::OnCloseClick() {
  // RemoveButtonLater also ends here, perhaps after the player closed the window, and then no
  // second checked event goes out.
  if (!placement_.isShown()) return;
  // A pop-up belongs to the entry sequence, which goes on once it is gone.
  placement_.Close(
      [] { core::GlobalEventManager::Get().GetEvent<offers::OnGoldOfferFirstShowCheckedEvent>().Publish(); });
}

void GoldOfferWindow::OnBought(const int& gold) {
  shop::GoldRewardArgs args;
  args.amount = gold;
  args.from = goldImage_.get();
  args.alreadyStored = true;
  core::GlobalEventManager::Get().GetEvent<shop::OnGoldPurchasedEvent>().Publish(args);
  StartCoroutine(RemoveButtonLater());
}

// The bought offer's window goes with its button.
engine::Routine GoldOfferWindow::RemoveButtonLater() {
  co_await engine::WaitForSeconds{kButtonRemoveDelay};
  // Stopped first, or the countdown would go on writing the text and remove the button again at
  // its end.
  if (countdown_) StopCoroutine(countdown_);
  countdown_ = {};
  if (OffersButtons* bar = OffersButtons::Get()) bar->RemoveButton(offers::PopUpOfferType::goldOffer);
  OnCloseClick();
}

}  // namespace ui
