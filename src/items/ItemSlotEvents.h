#pragma once
#include "src/core/events/GlobalEvent.h"

namespace items {

class ItemSlot;

// An inventory tile has just become upgradable.
struct AddCanUpgradeItemEvent final : core::GlobalEvent<> {};

struct ItemsChangeEventArgs {
  ItemSlot* slot = nullptr;  // none: every tile was refreshed (count -1)
  int count = 0;
};
// A tile's copy count changed; tiles of the same item follow it.
struct ItemsChangeEvent final : core::GlobalEvent<ItemsChangeEventArgs> {};

}  // namespace items
