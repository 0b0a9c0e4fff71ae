#pragma once
#include <vector>

#include "src/core/events/GlobalEvent.h"

namespace engine {
class Transform;
}

namespace items {

class ItemSlot;

// The inventory made a tile for an equipped item: the equipment places take it.
struct OnInventoryItemLoadEvent final : core::GlobalEvent<ItemSlot*> {};
// The inventory refreshed a tile; nothing acts on it yet.
struct UpgradeItemsChangeEvent final : core::GlobalEvent<> {};

// Both ring places are taken: the player picks the one the ring replaces.
struct ChooseRingSlotEvent final : core::GlobalEvent<ItemSlot*> {};
struct OnRingSlotChoseArgs {
  const engine::Transform* place = nullptr;  // the chosen place's slot
  ItemSlot* slot = nullptr;                  // the ring being placed
};
struct OnRingSlotChose final : core::GlobalEvent<OnRingSlotChoseArgs> {};
struct OnCancelChooseSlot final : core::GlobalEvent<> {};

// The equipped tiles: weapon, chest, left ring, right ring, earring, necklace.
struct EquipedItemsChangeEvent final : core::GlobalEvent<std::vector<ItemSlot*>> {};
struct NewItemCountIncreaseEvent final : core::GlobalEvent<> {};
struct NewItemCountReduceEvent final : core::GlobalEvent<> {};
struct OnHeroInfoButtonClickEvent final : core::GlobalEvent<> {};

}  // namespace items
