#pragma once
#include <memory>

#include "src/core/events/GlobalEvent.h"
#include "src/events/GameEventChestData.h"

namespace events {

using GameEventChestRef = std::shared_ptr<const GameEventChestData>;

// The menu's earlier pop-ups are over: the finished events' results come next.
struct OnGameEventChestMainMenuReadyEvent final : core::GlobalEvent<> {};
// The finished events' results were dealt with (also when there were none).
struct OnGameEventFinishPanelCheckEvent final : core::GlobalEvent<> {};

// The chest event's step of the menu's entry sequence is over (no chest event, introduced
// already, or its intro closed); the pop-up offers queue up after it. Always without a record.
struct OnGameEventChestIntroFinishedEvent final : core::GlobalEvent<GameEventChestData> {};

// The chest event's introduction starts: its pop-up shows.
struct OnGameEventChestIntroStartedEvent final : core::GlobalEvent<GameEventChestRef> {};
// The event's chest can be bought now: the views fill in and show.
struct OnGameEventChestPurchaseAvailableEvent final : core::GlobalEvent<GameEventChestRef> {};
// The countdown moved on: the views refresh their time left.
struct OnGameEventChestTimeChangedEvent final : core::GlobalEvent<GameEventChestRef> {};
// The event's time ran out.
struct OnGameEventChestFinishedEvent final : core::GlobalEvent<GameEventChestRef> {};
// The pop-up's go-to-shop button: the shop opens on the event's chest.
struct OnGameEventChestGotoShopEvent final : core::GlobalEvent<GameEventChestRef> {};
// The pop-up's close button.
struct OnGameEventChestPopupClosedEvent final : core::GlobalEvent<> {};
// The pop-up's button in the offers bar: the offer frame presses the chest event's tab.
struct OnGameEventChestButtonClickEvent final : core::GlobalEvent<> {};
// The main menu's chest event panel was pressed: the pop-up opens.
struct OnGameEventChestMainMenuPressedEvent final : core::GlobalEvent<GameEventChestRef> {};

}  // namespace events
