#pragma once
#include "src/core/events/GlobalEvent.h"

namespace shop {

// The menu's shop button was pressed: the shop window opens.
struct ShopButtonClickEvent final : core::GlobalEvent<> {};
// The shop window closed.
struct ShopPanelCloseEvent final : core::GlobalEvent<> {};
// The main menu's daily rewards check is over: none was due, or its window closed.
struct OnDailyRewardsCheckEvent final : core::GlobalEvent<> {};

// The shop's tabs were clicked: the window scrolls to that section.
struct OnSpecialOffersTabClickEvent final : core::GlobalEvent<> {};
struct OnDailyDealsTabClickEvent final : core::GlobalEvent<> {};
struct OnSkinsTabClickEvent final : core::GlobalEvent<> {};
struct OnChestsTabClickEvent final : core::GlobalEvent<> {};
struct OnResourcesTabClickEvent final : core::GlobalEvent<> {};
// The resources tab is lit; published every frame the resources section stays in view.
struct OnResourceTabActiveEvent final : core::GlobalEvent<> {};
// The gold-for-advertisement slot is full again while the player has not seen it yet.
struct OnGoldAdsActiveEvent final : core::GlobalEvent<> {};

}  // namespace shop
