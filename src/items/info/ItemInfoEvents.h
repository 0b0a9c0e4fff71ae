#pragma once
#include "src/core/events/GlobalEvent.h"

namespace core {
class Item;
}

namespace items {

class ItemSlot;

// The item information's sell button: the sale panel shows the tile's item.
struct OnSellItemButtonClickEvent final : core::GlobalEvent<ItemSlot*> {};
// The item information's upgrade button, with the owned item's id.
struct OnItemUpgradeClickEvent final : core::GlobalEvent<int> {};
// The item information's unequip button.
struct RemoveEquipmentEvent final : core::GlobalEvent<ItemSlot*> {};
struct OnItemInfoClickEventArgs {
  const core::Item* item = nullptr;
  int count = 0;
};
// A reward's item asks for its short description.
struct OnItemInfoClickEvent final : core::GlobalEvent<OnItemInfoClickEventArgs> {};
// The sale panel closed without a sale, or a sale completed.
struct OnSellItemPanelHideEvent final : core::GlobalEvent<> {};
struct OnItemSellEvent final : core::GlobalEvent<> {};

}  // namespace items
