/*
 * Presents a one-day pack of rewards, either popped up by the first-show event or inside the offer
 * frame from its bar button. A ready event fills the window, starts the countdown and adds the
 * button; a purchase success event plays the rewards out, then removes the button and closes the
 * window. The two steps share rewards_, handed over when the rewards are laid out and read again
 * for the play-out's points.
 */
#include "src/ui/offers/ProgressPackOfferWindow.h"

#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/offers/OfferChainEvents.h"
#include "src/offers/OfferTimerText.h"
#include "src/offers/ProgressPackOfferController.h"
#include "src/offers/ProgressPackOfferEvents.h"
#include "src/shop/PurchaseEvents.h"
#include "src/ui/offers/OfferRewardsAnimation.h"
#include "src/ui/offers/OffersButtons.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace ui {
void ProgressPackOfferWindow::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Window", &ProgressPackOfferWindow::window_);
  t.Widget("Window/Frame", &ProgressPackOfferWindow::body_);
  t.Widget("Window/Frame/rewards", &ProgressPackOfferWindow::rewardsContent_);
  t.Widget("Window/Frame/timerText", &ProgressPackOfferWindow::timerText_);
  t.Widget("Window/Frame/buyButton/price", &ProgressPackOfferWindow::price_);
  t.Widget("Window/Frame/buyButton", &ProgressPackOfferWindow::buyButton_);
  t.Widget("Window/Frame/closeButton", &ProgressPackOfferWindow::closeButton_);
  t.Click("Window/Frame/buyButton", &ProgressPackOfferWindow::OnBuyClick);
  t.Click("Window/Frame/closeButton", &ProgressPackOfferWindow::OnCloseClick);
}

void ProgressPackOfferWindow::Start() {
  // Init comes first, while the body is at its starting position, and the appear event last, so a
  // ready event sent in reply finds its handler.
  placement_.Init(window_.get(), body_.get(), offers::PopUpOfferType::progressPackOffer);
  subs_.Add<offers::OnProgressPackOfferReadyEvent>(this, &ProgressPackOfferWindow::OnReady);
  subs_.Add<offers::OnProgressPassOfferFirstShowEvent>(this, &ProgressPackOfferWindow::OnFirstShow);
  subs_.Add<offers::OnProgressPackOfferBuySuccessEvent>(this, &ProgressPackOfferWindow::OnBought);
  subs_.Add<offers::OnProgressPackButtonClickEvent>(this, &ProgressPackOfferWindow::ShowFromButton);
  core::GlobalEventManager::Get().GetEvent<offers::OnProgressPackOfferWindowAppearEvent>().Publish();
}

void ProgressPackOfferWindow::OnReady(const offers::ProgressPackAnnouncement& offer) {
  FirstPurchaseBonusReward::ShowRewards(rewardsContent_.get(), offer.pack.rewards, rewards_);
  // A new pack replaces the running countdown; two of them would write to timerText_ in turn.
  if (countdown_) StopCoroutine(countdown_);
  countdown_ = StartCoroutine(Countdown(offer.pack.startTime + engine::TimeSpan::FromDays(1)));
  price_->set_text("$" + shop::GetPrice(offers::ProgressPackOfferController::kTier));
  if (OffersButtons* bar = OffersButtons::Get()) {
    // Start and length match the countdown above. If this kind is in the bar already, its button
    // stays as it was.
    bar->AddButton(
        offer.buttonIcon, offer.pack.startTime, engine::TimeSpan::FromDays(1),
        [] { core::GlobalEventManager::Get().GetEvent<offers::OnProgressPackButtonClickEvent>().Publish(); },
        offers::PopUpOfferType::progressPackOffer);
  }
}

// Once a minute, then every second in the pack's last hour.
engine::Routine ProgressPackOfferWindow::Countdown(engine::DateTime endTime) {
  while (true) {
    const engine::TimeSpan left = endTime - core::TimeManager::GetUtcNow();
    if (left <= engine::TimeSpan::Zero) break;
    timerText_->set_text(engine::Localization::Translate("tkEndsIn") + " <color=#FFF600FF>" +
                         offers::OfferTimerText::Build(left, ":", true));
    // Hours() is only the hour part, so 1 day 0 hours 20 minutes gives 0 and needs the Days()
    // check to stay on the one-minute step.
    co_await engine::WaitForSeconds{left.Hours() >= 1 || left.Days() >= 1 ? 60.0f : 1.0f};
  }
  timerText_->set_text("");
  // Cleared so that OnReady and PlayOut do not stop a finished routine.
  countdown_ = {};
}

void ProgressPackOfferWindow::OnFirstShow() { placement_.ShowAsPopUp(); }

void ProgressPackOfferWindow::ShowFromButton() { placement_.ShowInFrame(); }

void ProgressPackOfferWindow::OnBuyClick() {
  core::GlobalEventManager::Get().GetEvent<offers::OnProgressPackOfferBuyButtonClickEvent>().Publish();
}

void ProgressPackOfferWindow::OnCloseClick() {
  // PlayOut also ends here, when the window may be closed already. Without this check a closed
  // window could publish the first-show event or shut the frame again.
  if (!placement_.isShown()) return;
  // A pop-up belongs to the first-show chain, which goes on once it is gone.
  placement_.Close(
      [] { core::GlobalEventManager::Get().GetEvent<offers::OnProgressPassOfferFirstShowCheckedEvent>().Publish(); });
}

void ProgressPackOfferWindow::OnBought(const std::vector<shop::RewardData>& granted) {
  // Both buttons go before the play-out starts, so the player can neither buy again nor close the
  // window with them while it runs.
  closeButton_->SetActive(false);
  buyButton_->SetActive(false);
  // The routine takes its own copy of the rewards, since it runs on after the event's reference is
  // gone.
  StartCoroutine(PlayOut(granted));
}

// With no chest opening to wait for, the pack ends with its play-out.
engine::Routine ProgressPackOfferWindow::PlayOut(std::vector<shop::RewardData> granted) {
  co_await OfferRewardsAnimation::Play(std::move(granted), FirstPurchaseBonusReward::Points(rewards_),
                                       engine::Ref<engine::Transform>(body_.get()));
  core::GlobalEventManager::Get().GetEvent<shop::OnInAppPurchaseAnimationEndEvent>().Publish();
  if (countdown_) StopCoroutine(countdown_);
  countdown_ = {};
  // For a window in the frame, removing its pressed tab clicks the first one left, which already
  // hides this window; OnCloseClick then returns at its check.
  if (OffersButtons* bar = OffersButtons::Get()) bar->RemoveButton(offers::PopUpOfferType::progressPackOffer);
  OnCloseClick();
}

}  // namespace ui
