#pragma once
#include "src/core/events/GlobalEvent.h"

namespace effects {
class GameEffect;
}

namespace core {

struct InventoryItem;
struct ItemInfo;

// Holders are made by the publisher for one publication; handlers read them during their call only.
struct InventoryEvent final : GlobalEvent<bool> {};

struct ItemSlotClickEventArgs {
  enum class ActionOnSlot : int { use = 0, sell = 1 };
  ItemSlotClickEventArgs(int slotId_, ActionOnSlot actionOnSlot_)
      : slotId(slotId_), actionOnSlot(actionOnSlot_) {}
  int slotId;
  ActionOnSlot actionOnSlot;
};
struct ItemSlotClickEvent final : GlobalEvent<ItemSlotClickEventArgs*> {};

struct SellItemWindowChangeStateEvent final : GlobalEvent<bool> {};

// A bar slot's item was dragged onto the slot dist, or off the bar (dist kOffTheBar).
struct InventorySlotsSwapEventArgs {
  static constexpr int kOffTheBar = -1;
  int source;
  int dist;
};
struct InventorySlotsSwapEvent final : GlobalEvent<InventorySlotsSwapEventArgs*> {};

// An item left the inventory by a swap onto the ground.
struct ItemDropOffEventArgs {
  const InventoryItem* inventoryItem;
};
struct ItemDropOffEvent final : GlobalEvent<ItemDropOffEventArgs*> {};

// An in-run inventory slot's content changed; itemInfo none: the slot is empty now.
struct ItemSlotChangedEventArgs {
  const ItemInfo* itemInfo;
  int slotId;
};
struct ItemSlotChangedEvent final : GlobalEvent<ItemSlotChangedEventArgs*> {};
struct IremSlotIconChangeEvent final : GlobalEvent<ItemSlotChangedEventArgs*> {};

// After an inventory item was used on the local hero; PotionApplyEvent only for potions.
struct InventoryItemUseEventArgs {
  const effects::GameEffect* gameEffect;
  const InventoryItem* inventoryItem;
};
struct PotionApplyEvent final : GlobalEvent<InventoryItemUseEventArgs*> {};
struct GameEffectApplyEvent final : GlobalEvent<InventoryItemUseEventArgs*> {};

}  // namespace core
