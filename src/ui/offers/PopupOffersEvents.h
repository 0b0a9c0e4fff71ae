#pragma once
#include <string>

#include "src/core/events/GlobalEvent.h"
#include "src/offers/PopUpOfferType.h"

namespace ui {

class OfferButton;
class PopupOfferTab;

// An offer button joined the bar; its tab follows the button's timer from then on.
struct PopupOfferButtonAdded {
  std::string icon;
  std::string timerText;
  OfferButton* button = nullptr;
  offers::PopUpOfferType offerType = offers::PopUpOfferType::none;
};
struct OnPopupOfferButtonAddEvent final : core::GlobalEvent<PopupOfferButtonAdded> {};
struct OnPopupOfferButtonRemoveEvent final : core::GlobalEvent<offers::PopUpOfferType> {};
// The bar's more-offers button: the frame opens on its pressed tab.
struct OnHiddenOffersButtonCickEvent final : core::GlobalEvent<> {};
// A tab was pressed; the window of its kind shows in the frame, every other one hides.
struct OnPopupOfferTabClickEvent final : core::GlobalEvent<PopupOfferTab*> {};
// Clicks the tab of that kind, as the player would.
struct OnTabPressSimulationEvent final : core::GlobalEvent<offers::PopUpOfferType> {};
// A window shown in the frame was closed: the frame closes.
struct OnPopupOfferCloseClickEvent final : core::GlobalEvent<> {};

}  // namespace ui
