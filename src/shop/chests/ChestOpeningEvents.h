#pragma once
#include <string>
#include <utility>

#include "src/core/events/GlobalEvent.h"
#include "src/shop/ChestReward.h"

namespace core {
struct Chest;
class Item;
}  // namespace core
namespace player {
struct HeroConfig;
}

namespace shop {

// The opening panel moved on to this chest; the stage shows its model.
struct OnOpenNextChestEvent final : core::GlobalEvent<const core::Chest*> {};
// The next button was pressed on a closed chest; the model plays its opening.
struct OpenChestButtonClickEvent final : core::GlobalEvent<> {};
// The model's opening animation ended.
struct ChestOpenedEvent final : core::GlobalEvent<> {};
// A reward card's animation ended; the next button comes back.
struct UnblockNextButtonEvent final : core::GlobalEvent<> {};
// The last card of a chest was shown; the summary lays out all of its rewards.
struct OpenFullChestItemsEvent final : core::GlobalEvent<ChestReward> {};
struct OnOpenChestPanelEvent final : core::GlobalEvent<> {};
struct OnCloseChestPanelEvent final : core::GlobalEvent<> {};

// One received item for the got-item pop-up.
struct GotItem {
  const core::Item* item = nullptr;
  int count = 0;
};
struct OnGotItemEvent final : core::GlobalEvent<GotItem> {};
// The got-item card's reveal ended.
struct OnGotItemAnimationEnd final : core::GlobalEvent<> {};

// A skin became owned; the hero unlock presentation shows it.
struct HeroSkinUnlock {
  const player::HeroConfig* hero = nullptr;
  std::string skinName;
};
struct OnHeroSkinUnlockEvent final : core::GlobalEvent<HeroSkinUnlock> {};

}  // namespace shop
