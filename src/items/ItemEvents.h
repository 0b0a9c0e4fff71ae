#pragma once
#include <string>

#include "src/core/events/GlobalEvent.h"

namespace core {
class Item;
}

namespace items {

class ItemSlot;

// The character (hero) window was opened from the menu.
struct CharacterButtonClickEvent final : core::GlobalEvent<> {};
struct CharacterPanelCloseEvent final : core::GlobalEvent<> {};
// The owned items were loaded after the battle-pass data became ready.
struct OnItemsLoadedEvent final : core::GlobalEvent<> {};
// Owned items were changed outside a load (tutorial weapon, upgrades, grants).
struct OnItemsListChangeEvent final : core::GlobalEvent<> {};
// The season's old items were paid out, or there was nothing to pay.
struct OnOldItemsConvertEvent final : core::GlobalEvent<> {};

struct OnItemEquipEventArgs {
  ItemSlot* slot = nullptr;
  std::string text;  // empty from the item menus
  bool value = false;
};
// An equip request from the item menus.
struct OnItemEquipEvent final : core::GlobalEvent<OnItemEquipEventArgs> {};
// An item slot was clicked: its item's information opens.
struct OnItemSlotClick final : core::GlobalEvent<ItemSlot*> {};

struct AddItemEventArgs {
  const core::Item* item = nullptr;
  int level = 0;
  int equipedSlot = -1;
  int id = 0;
};
// An owned item was added through the items facade.
struct AddItemEvent final : core::GlobalEvent<AddItemEventArgs> {};
// An owned item (by id) was sold and removed from the store.
struct DeleteItemEvent final : core::GlobalEvent<int> {};

}  // namespace items
