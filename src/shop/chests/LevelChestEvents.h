#pragma once
#include <utility>

#include "src/core/events/GlobalEvent.h"

namespace shop {

// The level chest's item was taken: (item ID, count).
struct OnLevelChestRewardGetEvent final : core::GlobalEvent<std::pair<int, int>> {};
// The reward of the chest at this point was taken; the chest stays open for the rest of the run.
struct OnLevelChestCollectEvent final : core::GlobalEvent<int> {};
// The level chest panel appeared; the local hero is protected and holds still until it goes.
struct OnChestLevelPanelShowEvent final : core::GlobalEvent<> {};
struct OnChestLevelPanelHideEvent final : core::GlobalEvent<> {};

}  // namespace shop
