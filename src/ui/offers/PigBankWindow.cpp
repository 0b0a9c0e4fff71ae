/*
 * Shows the piggy bank's state and passes its purchase along as events. Start announces the
 * window; a ready event then fills in the widgets, restarts the countdown and adds the bar button,
 * whose event opens the window in the offer frame. Buying only publishes a request, and the
 * success event leads to the crystals event and, after a short wait, to the removal of the button
 * and the closing of the window.
 */
#include "src/ui/offers/PigBankWindow.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/offers/OfferTimerText.h"
#include "src/offers/PigBankData.h"
#include "src/offers/PigBankEvents.h"
#include "src/shop/CrystalsEvents.h"
#include "src/shop/SpecialOfferType.h"
#include "src/ui/offers/OffersButtons.h"
#include "src/ui/offers/PopupOffersEvents.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace ui {
namespace {
constexpr offers::PopUpOfferType kType = offers::PopUpOfferType::pigBank;

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
}  // namespace

void PigBankWindow::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Window", &PigBankWindow::window_);
  t.Widget("Window/Frame", &PigBankWindow::body_);
  t.Widget("Window/Frame/progress/currentCrystalsCount", &PigBankWindow::currentCrystalsCount_);
  t.Widget("Window/Frame/progress/crystalsValueFirst", &PigBankWindow::crystalsValueFirst_);
  t.Widget("Window/Frame/progress/crystalsValueLast", &PigBankWindow::crystalsValueLast_);
  t.Widget("Window/Frame/progress/bar", &PigBankWindow::progressBar_);
  t.Widget("Window/Frame/timerText", &PigBankWindow::timerText_);
  t.Widget("Window/Frame/descriptionText", &PigBankWindow::descriptionText_);
  t.Widget("Window/Frame/descriptionFirstRewardText", &PigBankWindow::descriptionFirstRewardText_);
  t.Widget("Window/Frame/descriptionLastRewardText", &PigBankWindow::descriptionLastRewardText_);
  t.Widget("Window/Frame/buyButton/price", &PigBankWindow::price_);
  t.Widget("Window/Frame/closeButton", &PigBankWindow::closeButton_);
  t.Widget("Window/Frame/okButton", &PigBankWindow::okButton_);
  t.Widget("Window/Frame/buyButton", &PigBankWindow::buyButton_);
  t.Click("Window/Frame/buyButton", &PigBankWindow::OnBuyClick);
  t.Click("Window/Frame/okButton", &PigBankWindow::OnCloseClick);
  t.Click("Window/Frame/closeButton", &PigBankWindow::OnCloseClick);
}

void PigBankWindow::Start() {
  // Order matters: Init reads the body's starting position, and the subscriptions stand before the
  // appear event, so an answer published during it is not missed.
  placement_.Init(window_.get(), body_.get(), kType);
  subs_.Add<offers::OnPigBankReadyEvent>(this, &PigBankWindow::OnReady);
  subs_.Add<offers::OnPigBankBuySuccessEvent>(this, &PigBankWindow::OnBought);
  subs_.Add<offers::OnPigBankButtonClickEvent>(this, &PigBankWindow::ShowFromButton);
  core::GlobalEventManager::Get().GetEvent<offers::OnPigBankWindowAppearEvent>().Publish();
}

void PigBankWindow::OnReady(offers::PigBankData* const& data) {
  if (!data) return;
  const int count = data->curCrystalsCount;
  // With a buyable amount of 500 and a cap of 1000, 300 crystals show the OK button and a bar at
  // 0.3, 500 bring the buy button, the price and the first reward text, and 1000 show "max" and
  // the last reward text.
  const bool full = count >= data->maxCrystalsValue;
  const bool buyable = count >= data->canBuyOfferCrystalsValue;
  if (currentCrystalsCount_) currentCrystalsCount_->set_text(full ? "max" : std::to_string(count));
  if (crystalsValueFirst_) crystalsValueFirst_->set_text(std::to_string(data->canBuyOfferCrystalsValue));
  if (crystalsValueLast_) crystalsValueLast_->set_text(std::to_string(data->maxCrystalsValue));
  if (progressBar_) {
    progressBar_->set_fillAmount(data->maxCrystalsValue > 0 ? static_cast<float>(count) / static_cast<float>(data->maxCrystalsValue) : 0);
  }
  // OnBought hides this button, so a new state has to bring it back.
  SetActive(closeButton_, true);
  SetActive(okButton_, !buyable);
  SetActive(buyButton_, buyable);
  SetActive(descriptionText_, !buyable);
  SetActive(descriptionFirstRewardText_, buyable && !full);
  SetActive(descriptionLastRewardText_, full);
  if (price_) price_->set_text(buyable ? shop::GetPrice(data->price) + "$" : std::string());
  // Without the stop, an older countdown would go on writing to timerText_ beside the new one.
  if (countdown_) StopCoroutine(countdown_);
  countdown_ = StartCoroutine(Countdown(data->EndTime()));
  if (OffersButtons* bar = OffersButtons::Get()) {
    // AddButton ignores a kind already in the bar, so a repeated ready event refreshes only the
    // window. The click event reaches both ShowFromButton here and PopupOffersTabs, which presses
    // the tab and opens the frame.
    bar->AddButton(
        data->buttonIcon, data->time, engine::TimeSpan::FromDays(data->daysDuration),
        [] { core::GlobalEventManager::Get().GetEvent<offers::OnPigBankButtonClickEvent>().Publish(); }, kType);
  }
}

// The wait is picked from the time left at each update, so with 1:00:30 to go the next one comes
// at about 0:59:30, and only then do the one-second steps begin.
engine::Routine PigBankWindow::Countdown(engine::DateTime endTime) {
  while (true) {
    const engine::TimeSpan left = endTime - core::TimeManager::GetUtcNow();
    if (left <= engine::TimeSpan::Zero) break;
    if (timerText_) {
      timerText_->set_text(engine::Localization::Translate("tkEndsIn") + " <color=#FFF600FF>" +
                           offers::OfferTimerText::Build(left, ":"));
    }
    // Minutes are the smallest unit shown while an hour or more remains.
    co_await engine::WaitForSeconds{left >= engine::TimeSpan::FromHours(1) ? 60.0f : 1.0f};
  }
  if (timerText_) timerText_->set_text("");
  countdown_ = {};
}

void PigBankWindow::ShowFromButton() { placement_.ShowInFrame(); }

void PigBankWindow::OnBuyClick() { core::GlobalEventManager::Get().GetEvent<offers::OnPigBankBuyEvent>().Publish(); }

void PigBankWindow::OnCloseClick() {
  // RemoveButtonLater gets here even when the window is already closed. Hide leaves the body at
  // the frame position, so without this check Close would shut a frame that may be showing another
  // offer.
  if (!placement_.isShown()) return;
  placement_.Close({});
}

void PigBankWindow::OnBought(const int& crystals) {
  shop::CrystalsRewardArgs args;
  args.count = crystals;
  args.from = currentCrystalsCount_ ? &currentCrystalsCount_->transform() : nullptr;
  args.spread = kCrystalsSpread;
  core::GlobalEventManager::Get().GetEvent<shop::OnCrystalsBuyTransactionSuccessEvent>().Publish(args);
  SetActive(okButton_, false);
  SetActive(buyButton_, false);
  SetActive(closeButton_, false);
  SetActive(descriptionText_, false);
  SetActive(descriptionFirstRewardText_, false);
  SetActive(descriptionLastRewardText_, true);
  StartCoroutine(RemoveButtonLater());
}

// The bought bank's window goes with its button.
engine::Routine PigBankWindow::RemoveButtonLater() {
  co_await engine::WaitForSeconds{kButtonRemoveDelay};
  if (countdown_) StopCoroutine(countdown_);
  countdown_ = {};
  // Removing the button removes its tab too. If that tab was pressed and others remain, the first
  // of them is clicked, which hides this window and leaves the frame open, so OnCloseClick has
  // nothing to do. With no other tab the window still counts as shown and OnCloseClick hides it.
  if (OffersButtons* bar = OffersButtons::Get()) bar->RemoveButton(kType);
  OnCloseClick();
}

}  // namespace ui
