#pragma once
#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace items {

class ItemSlot;
struct ItemsChangeEventArgs;
struct OnItemEquipEventArgs;
struct OnRingSlotChoseArgs;

// The hero window's six equipment places and which tile sits in each. The store's equipedSlot
// (0 the single place or the left ring, 1 the right ring, -1 none) is written only for the
// player's own equips and removals; placing the tiles of a loaded list writes nothing.
class CharacterSlots final : public engine::Component {
 public:
  enum Place { weapon, chest, leftRing, rightRing, necklace, earring, kPlaces };

  void Awake() override;

  // The tile in a place; none when empty or its tile is gone.
  ItemSlot* GetSlot(Place place) const;
  ItemSlot* GetWeaponSlot() const { return GetSlot(weapon); }

 private:
  struct CharacterSlot {
    engine::Ref<engine::Transform> slot;  // where an equipped tile rests
    engine::Ref<engine::GameObject> label;  // names an empty place
    engine::Ref<ItemSlot> itemSlot;
  };

  ItemSlot* Tile(Place place) const;
  void OnInventoryItemLoad(ItemSlot* slot);
  void OnItemEquip(const OnItemEquipEventArgs& args);
  void OnRingSlotChose(const OnRingSlotChoseArgs& args);
  void OnCancelChooseSlot();
  void OnRemoveEquipment(ItemSlot* slot);
  void OnItemsChange(ItemsChangeEventArgs);
  void Equip(ItemSlot& tile, Place place, int slotNumber, bool save, const std::string& sound);
  void Unequip(Place place);
  void SetRingsActive(bool active);
  void Broadcast();

  std::array<CharacterSlot, kPlaces> places_;
  core::Subscriptions subs_;
};

}  // namespace items
