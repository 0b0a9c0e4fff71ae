#pragma once
#include "src/core/events/GlobalEvent.h"

namespace core {
struct Chest;
}

namespace shop {

class TreasureChestADSlot;

// A crystal chest tile's button: the chest shop panel opens on the chest to sell it.
struct OnBuyChestButtonClick final : core::GlobalEvent<const core::Chest*> {};
// A chest's info button: the chest shop panel describes the chest without selling it.
struct OnChestInfoClickEvent final : core::GlobalEvent<const core::Chest*> {};
// A chest was bought in the chest shop panel.
struct OnChestBuyEvent final : core::GlobalEvent<const core::Chest*> {};
// The shop's advertisement chest tile was built; its controller takes it.
struct OnAdsChestSlotAppearEvent final : core::GlobalEvent<TreasureChestADSlot*> {};
// The advertisement chest tile's button was pressed.
struct OnAdsChestButtonClickEvent final : core::GlobalEvent<> {};
// A free shop reward became claimable; the shop button marks itself.
struct OnFreeRewardTimerEndEvent final : core::GlobalEvent<> {};

}  // namespace shop
