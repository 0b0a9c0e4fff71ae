#pragma once
#include "src/core/events/GlobalEvent.h"

namespace core {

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

}  // namespace core
