/*
 * Shows the chest event's pop-up in two ways: by itself when the introduction starts or the menu
 * panel is pressed, and inside the offer frame from a button it adds to the offers bar. The
 * signals bring a shared event record, which is kept in gameEventData_ and feeds the art, the
 * countdown and the go-to-shop request. The placement object holds whether the window is up. The
 * ways of closing it go through Hide, which also tells the offers that the window closed.
 */
#include "src/events/GameEventChestIntroPopup.h"

#include "engine/Math.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/events/GameEventChestEvents.h"
#include "src/events/GameEventChestTimeText.h"
#include "src/offers/OfferChainEvents.h"
#include "src/ui/offers/OffersButtons.h"
#include "src/ui/offers/PopupOffersEvents.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace events {

void GameEventChestIntroPopup::BindWidgets(engine::WidgetTable& t) {
  using P = GameEventChestIntroPopup;
  t.Widget("Window", &P::window_);
  t.Widget("Window/Frame", &P::contentContainer_);
  t.Widget("Window/Frame/background", &P::backgroundImage_);
  t.Widget("Window/Frame/title", &P::titleLabel_);
  t.Widget("Window/Frame/chest", &P::chestImage_);
  // The coin and the countdown label sit under this plate, so moving the plate in Fill takes both
  // along.
  t.Widget("Window/Frame/descriptionPlate", &P::descriptionPlate_);
  t.Widget("Window/Frame/descriptionPlate/coin", &P::coinImage_);
  t.Widget("Window/Frame/descriptionPlate/endsIn", &P::endsInLabel_);
  t.Click("Window/Frame/gotoShopButton", &P::OnGotoShopButtonClicked);
  t.Click("Window/Frame/closeButton", &P::OnCloseButtonClicked);
}

void GameEventChestIntroPopup::Awake() {
  placement_.Init(window_.get(), contentContainer_.get(), offers::PopUpOfferType::chestEvent);
  subs_.Add<offers::OnFirstPurchaseBonusCheckedEvent>(this, &GameEventChestIntroPopup::OnFirstPurchaseBonusChecked);
  subs_.Add<OnGameEventChestPurchaseAvailableEvent>(this, &GameEventChestIntroPopup::OnGameEventChestPurchaseAvailable);
  subs_.Add<OnGameEventChestIntroStartedEvent>(this, &GameEventChestIntroPopup::OnEventChestIntroStarted);
  subs_.Add<OnGameEventChestTimeChangedEvent>(this, &GameEventChestIntroPopup::OnEventChestTimeChanged);
  subs_.Add<OnGameEventChestMainMenuPressedEvent>(this, &GameEventChestIntroPopup::OnEventChestMainMenuPressed);
}

void GameEventChestIntroPopup::OnDestroy() { subs_.Clear(); }

void GameEventChestIntroPopup::OnFirstPurchaseBonusChecked() {
  core::GlobalEventManager::Get().GetEvent<OnGameEventChestMainMenuReadyEvent>().Publish();
}

void GameEventChestIntroPopup::OnEventChestIntroStarted(const EventRef& data) { ShowAsPopUp(data); }

void GameEventChestIntroPopup::OnEventChestMainMenuPressed(const EventRef& data) { ShowAsPopUp(data); }

void GameEventChestIntroPopup::ShowAsPopUp(const EventRef& data) {
  if (!data) return;
  // The record is stored before anything is drawn, since UpdateTimeView reads the member and not
  // the argument.
  gameEventData_ = data;
  Fill(*data);
  // A window already up, on its own or in the frame, gets the new content but is not opened a
  // second time.
  if (placement_.isShown()) return;
  UpdateTimeView();
  placement_.ShowAsPopUp();
}

void GameEventChestIntroPopup::Fill(const GameEventChestData& data) {
  titleLabel_->set_text(engine::Localization::Translate(data.eventName));
  // An event without a background of its own leaves the present picture in place.
  if (!data.eventBg.empty()) backgroundImage_->set_sprite(data.eventBg);
  chestImage_->set_sprite(data.chestSmallIcon);
  coinImage_->set_sprite(data.coinIcon);
  // Only x comes from the event; y stays as laid out. With descriptionXPos 120 and a plate at y
  // -40 the result is (120, -40).
  const engine::Vector2 at = descriptionPlate_->anchoredPosition();
  descriptionPlate_->set_anchoredPosition({static_cast<float>(data.descriptionXPos), at.y});
}

void GameEventChestIntroPopup::OnGameEventChestPurchaseAvailable(const EventRef& data) {
  if (!data) return;
  gameEventData_ = data;
  Fill(*data);
  OnEventChestTimeChanged(data);
  // Without an offers bar just the button is left out; the pop-up is filled all the same and can
  // still open by itself.
  if (ui::OffersButtons* bar = ui::OffersButtons::Get()) {
    bar->AddButton(
        data->buttonIcon, data->startDate,
        (data->endDate - data->startDate) - core::TimeManager::GetLocalTimeOffset(),
        [self = engine::Ref<GameEventChestIntroPopup>(*this)] {
          // The bar keeps this handler, so it holds a Ref and asks it at each press; when the
          // pop-up is gone the press does nothing.
          if (GameEventChestIntroPopup* live = self.get()) live->OnButtonClick();
        },
        offers::PopUpOfferType::chestEvent);
  }
}

void GameEventChestIntroPopup::OnEventChestTimeChanged(const EventRef& data) {
  if (!data) return;
  if (data->GetTimeLeft() > engine::TimeSpan::Zero) {
    UpdateTimeView();
  } else if (placement_.isShown()) {
    // Reached with zero or negative time left. Hide also publishes the offer-close event, so it is
    // called just for a window that is up.
    Hide();
  }
}

void GameEventChestIntroPopup::UpdateTimeView() {
  if (!gameEventData_) return;
  endsInLabel_->set_text(GameEventChestTimeText(gameEventData_->GetTimeLeft(), ENDS_IN_DAYS_LOCALIZATION_KEY,
                                                ENDS_IN_HOURS_LOCALIZATION_KEY));
}

// Its offers-bar button: the offer frame opens on the chest event's tab, the pop-up in it.
void GameEventChestIntroPopup::OnButtonClick() {
  core::GlobalEventManager::Get().GetEvent<OnGameEventChestButtonClickEvent>().Publish();
  placement_.ShowInFrame();
}

void GameEventChestIntroPopup::Hide() {
  placement_.HideAtOnce();
  core::GlobalEventManager::Get().GetEvent<ui::OnPopupOfferCloseClickEvent>().Publish();
}

void GameEventChestIntroPopup::OnCloseButtonClicked() {
  Hide();
  // Sent for the close button alone: running out of time or going to the shop publishes the
  // offer-close event from Hide but not this one.
  core::GlobalEventManager::Get().GetEvent<OnGameEventChestPopupClosedEvent>().Publish();
}

void GameEventChestIntroPopup::OnGotoShopButtonClicked() {
  Hide();
  // Hide leaves gameEventData_ set, so the shop still gets the record after the window is down.
  core::GlobalEventManager::Get().GetEvent<OnGameEventChestGotoShopEvent>().Publish(gameEventData_);
}

}  // namespace events
