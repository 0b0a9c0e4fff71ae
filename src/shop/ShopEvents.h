#pragma once
#include "src/core/events/GlobalEvent.h"

namespace shop {

// The menu's shop button was pressed: the shop window opens.
struct ShopButtonClickEvent final : core::GlobalEvent<> {};
// The shop window closed.
struct ShopPanelCloseEvent final : core::GlobalEvent<> {};
// The main menu's daily rewards check is over: none was due, or its window closed.
struct OnDailyRewardsCheckEvent final : core::GlobalEvent<> {};

}  // namespace shop
