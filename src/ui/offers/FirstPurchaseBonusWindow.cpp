/*
 * Runs the first-purchase bonus window from announcement to payout, driven by events. OnReady
 * fills the rewards and adds the offers button; the window then opens inside the offers frame or
 * as a pop-up. A claim click sends a request and waits for the success or failure event, and
 * success plays the reward animation before EndStep puts the window away. The window is also a
 * step in a chain of pop-ups, where isNeedToSendCheckEvent_ remembers that the chain still waits
 * for its checked event.
 */
#include "src/ui/offers/FirstPurchaseBonusWindow.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/offers/FirstPurchaseBonusEvents.h"
#include "src/offers/OfferChainEvents.h"
#include "src/ui/PleaseWaitPanel.h"
#include "src/ui/offers/FirstPurchaseBonusReward.h"
#include "src/ui/offers/OfferRewardsAnimation.h"
#include "src/ui/offers/OffersButtons.h"
#include "src/ui/offers/PopupOffersEvents.h"
#include "src/ui/offers/PopupOffersTabs.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace ui {
void FirstPurchaseBonusWindow::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Window", &FirstPurchaseBonusWindow::window_);
  t.Widget("Window/Frame", &FirstPurchaseBonusWindow::body_);
  t.Widget("Window/Frame/rewards", &FirstPurchaseBonusWindow::rewardsContent_);
  t.Widget("Window/Frame/claimButton", &FirstPurchaseBonusWindow::claimButton_);
  t.Widget("Window/Frame/closeButton", &FirstPurchaseBonusWindow::closeButton_);
  t.Click("Window/Frame/claimButton", &FirstPurchaseBonusWindow::OnClaimClick);
  t.Click("Window/Frame/closeButton", &FirstPurchaseBonusWindow::OnCloseClick);
}

void FirstPurchaseBonusWindow::Start() {
  claimButton_->SetActive(false);
  // The placement is set up before the subscriptions, since the open handlers use it.
  placement_.Init(window_.get(), body_.get(), offers::PopUpOfferType::firstPurchaseBonus);
  core::Subscriptions& s = subs_;
  s.Add<offers::OnFirstPurchaseBonusReadyEvent>(this, &FirstPurchaseBonusWindow::OnReady);
  s.Add<offers::OnFirstPurchaseBonusOpenEvent>(this, &FirstPurchaseBonusWindow::OnOpen);
  s.Add<offers::OnProgressPassRewardsCheckedEvent>(this, &FirstPurchaseBonusWindow::OnChainStep);
  s.Add<offers::OnFirstPurchaseBonusStateChangeEvent>(this, &FirstPurchaseBonusWindow::OnStateChange);
  s.Add<offers::OnFirstPurchaseBonusOpenAfterAnimationEvent>(this, &FirstPurchaseBonusWindow::OnOpenAfterAnimation);
  s.Add<offers::OnFirstPurchaseBonusRewardsApplySuccessEvent>(this, &FirstPurchaseBonusWindow::OnApplied);
  s.Add<offers::OnFirstPurchaseBonusRewardsApplyFailEvent>(this, &FirstPurchaseBonusWindow::OnApplyFail);
  // Published last, so a listener that answers at once with the ready event finds this window
  // already subscribed.
  core::GlobalEventManager::Get().GetEvent<offers::OnFirstPurchaseBonusWindowAppearEvent>().Publish();
}

bool FirstPurchaseBonusWindow::claimShown() const { return claimButton_->activeSelf(); }
bool FirstPurchaseBonusWindow::closeShown() const { return closeButton_->activeSelf(); }

void FirstPurchaseBonusWindow::OnReady(const offers::FirstPurchaseBonusAnnouncement& bonus) {
  FirstPurchaseBonusReward::ShowRewards(rewardsContent_.get(), bonus.rewards, rewards_);
  if (bonus.claimable) SetClaimable(true);
  if (OffersButtons* bar = OffersButtons::Get()) {
    // The button only publishes a click event and holds no pointer to this window.
    bar->AddButton(
        bonus.buttonIcon, core::TimeManager::GetUtcNow(), engine::TimeSpan::Zero,
        [] { core::GlobalEventManager::Get().GetEvent<offers::OnFirstPurchaseBonusButtonClickEvent>().Publish(); },
        offers::PopUpOfferType::firstPurchaseBonus);
  }
  isReady_ = true;
}

// Shows exactly one of the two buttons, so a claimable bonus offers no close button.
void FirstPurchaseBonusWindow::SetClaimable(bool claimable) {
  canClaim_ = claimable;
  claimButton_->SetActive(claimable);
  closeButton_->SetActive(!claimable);
}

void FirstPurchaseBonusWindow::OnOpen(const bool&) { placement_.ShowInFrame(); }

// Each chain step must be answered with one checked event. With nothing to claim it is sent at
// once; otherwise the flag defers it to EndStep, after the rewards have been granted and animated.
void FirstPurchaseBonusWindow::OnChainStep() {
  if (!canClaim_) {
    isNeedToSendCheckEvent_ = false;
    core::GlobalEventManager::Get().GetEvent<offers::OnFirstPurchaseBonusCheckedEvent>().Publish();
    return;
  }
  isNeedToSendCheckEvent_ = true;
  // Used up here, so a later chain step passes straight through instead of opening the pop-up
  // again.
  canClaim_ = false;
  placement_.ShowAsPopUp();
}

void FirstPurchaseBonusWindow::OnStateChange() { claimButton_->SetActive(true); }

void FirstPurchaseBonusWindow::OnOpenAfterAnimation() {
  // Before the announcement the window has no rewards to show, and after EndStep the bonus is
  // finished.
  if (!isReady_) return;
  // A purchase made inside the frame switches it to the bonus.
  if (PopupOffersTabs::IsOpen()) {
    core::GlobalEventManager::Get().GetEvent<OnTabPressSimulationEvent>().Publish(
        offers::PopUpOfferType::firstPurchaseBonus);
    return;
  }
  // The pop-up opened here is left by claiming, so only the claim button is shown. The chain flag
  // is not touched, as this opening is not a chain step.
  closeButton_->SetActive(false);
  claimButton_->SetActive(true);
  placement_.ShowAsPopUp();
}

void FirstPurchaseBonusWindow::OnClaimClick() {
  // Hidden while the request is pending, so one offer does not send several claims; OnApplyFail
  // brings the button back for another try.
  claimButton_->SetActive(false);
  PleaseWaitPanel::Show();
  core::GlobalEventManager::Get().GetEvent<offers::OnFirstPurchaseBonusClaimClickEvent>().Publish();
}

void FirstPurchaseBonusWindow::OnApplyFail() {
  claimButton_->SetActive(true);
  PleaseWaitPanel::Hide();
}

void FirstPurchaseBonusWindow::OnCloseClick() {
  // A click that arrives when the window is not shown is ignored.
  if (placement_.isShown()) placement_.Close({});
}

void FirstPurchaseBonusWindow::OnApplied(const std::vector<shop::RewardData>& granted) {
  PleaseWaitPanel::Hide();
  closeButton_->SetActive(false);
  claimButton_->SetActive(false);
  StartCoroutine(PlayOut(granted));
}

// Takes the list by value, because the coroutine goes on after OnApplied has returned and the
// event's reference may no longer be valid.
engine::Routine FirstPurchaseBonusWindow::PlayOut(std::vector<shop::RewardData> granted) {
  co_await OfferRewardsAnimation::Play(std::move(granted), FirstPurchaseBonusReward::Points(rewards_),
                                       engine::Ref<engine::Transform>(body_.get()));
  // Runs only once the animation is over, so the window stays up while the rewards fly out of its
  // views.
  EndStep();
}

void FirstPurchaseBonusWindow::EndStep() {
  // The position is checked before Hide, while the window is still where it was shown. The flag is
  // cleared before publishing, so a handler that comes back here does not send the event twice.
  if (placement_.IsAtPopUpPosition() && isNeedToSendCheckEvent_) {
    isNeedToSendCheckEvent_ = false;
    core::GlobalEventManager::Get().GetEvent<offers::OnFirstPurchaseBonusCheckedEvent>().Publish();
  }
  placement_.Hide({});
  if (OffersButtons* bar = OffersButtons::Get()) bar->RemoveButton(offers::PopUpOfferType::firstPurchaseBonus);
  // From here OnOpenAfterAnimation does nothing until a new announcement arrives.
  isReady_ = false;
}

}  // namespace ui
