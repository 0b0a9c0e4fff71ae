#pragma once
#include "src/core/events/GlobalEvent.h"

namespace shop {

class DailyRewardSlot;

// The day's tile was pressed while its reward may be claimed.
struct OnGetDailyRewardEvent final : core::GlobalEvent<> {};
// A claim moved the week on: the window redraws its timer and tiles.
struct OnDailyRewardsUpdateEvent final : core::GlobalEvent<> {};
struct OnDailyRewardSlotClick final : core::GlobalEvent<DailyRewardSlot*> {};
// The offer bar's daily rewards button: the offer frame opens on its tab.
struct OnDailyRewardButtonClickEvent final : core::GlobalEvent<> {};

}  // namespace shop
