/*
 * Tracks which inventory tile sits in each equipment place and tells the rest of the window when
 * that changes. Loading, equipping, choosing a ring side and removing arrive as events and end in
 * Equip or Unequip, which animate the tile and write to Items where needed. Broadcast then
 * refreshes the empty-place labels and publishes the worn tiles, which CharacterStats answers by
 * recounting. When both ring places are taken, an equip pauses until OnRingSlotChose or
 * OnCancelChooseSlot arrives.
 */
#include "src/items/CharacterSlots.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/audio/AudioManager.h"
#include "src/core/data/Item.h"
#include "src/core/data/ItemEnums.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/items/CharacterWindowEvents.h"
#include "src/items/ItemSlot.h"
#include "src/items/ItemSlotEvents.h"
#include "src/items/info/ItemInfoEvents.h"
#include "src/items/ItemEvents.h"
#include "src/items/Items.h"
#include "src/items/ItemsController.h"

namespace items {
namespace {

// The single place of a type; kPlaces for rings and types outside the five.
CharacterSlots::Place SinglePlace(core::ItemType type) {
  switch (type) {
    case core::ItemType::chest: return CharacterSlots::chest;
    case core::ItemType::weapon: return CharacterSlots::weapon;
    case core::ItemType::necklace: return CharacterSlots::necklace;
    case core::ItemType::earring: return CharacterSlots::earring;
    // kPlaces is one past the last valid index of places_, so callers must test for it before
    // using the result.
    default: return CharacterSlots::kPlaces;
  }
}

void PlaySound(const std::string& sound) {
  if (!sound.empty() && engine::AudioManager::Exists()) engine::AudioManager::Get().Play(sound);
}

}  // namespace

// Each place is a child of the window's slots panel holding a "slot" object where its tile rests
// and a "label" shown while it is empty.
void CharacterSlots::Awake() {
  // The names must stay in the order of the Place enum, because the same index picks the name and
  // the entry in places_.
  static constexpr const char* kNames[kPlaces] = {"weapon", "chest", "leftRing", "rightRing", "necklace", "earring"};
  for (int i = 0; i < kPlaces; ++i) {
    engine::Transform* place = transform().Find(kNames[i]);
    // A missing child leaves the refs null; Equip still records the tile there but skips its
    // animation.
    places_[i].slot = place ? place->Find("slot") : nullptr;
    engine::Transform* label = place ? place->Find("label") : nullptr;
    places_[i].label = label ? &label->gameObject() : nullptr;
  }
  subs_.Add<OnInventoryItemLoadEvent>(this, &CharacterSlots::OnInventoryItemLoad);
  subs_.Add<OnItemEquipEvent>(this, &CharacterSlots::OnItemEquip);
  subs_.Add<items::OnRingSlotChose>(this, &CharacterSlots::OnRingSlotChose);
  subs_.Add<items::OnCancelChooseSlot>(this, &CharacterSlots::OnCancelChooseSlot);
  subs_.Add<RemoveEquipmentEvent>(this, &CharacterSlots::OnRemoveEquipment);
  subs_.Add<ItemsChangeEvent>(this, &CharacterSlots::OnItemsChange);
}

ItemSlot* CharacterSlots::Tile(Place place) const {
  ItemSlot* tile = places_[place].itemSlot.get();
  // A tile the inventory destroyed in a rebuild leaves its place empty.
  return tile && !tile->gameObject().destroyQueued() ? tile : nullptr;
}

ItemSlot* CharacterSlots::GetSlot(Place place) const { return Tile(place); }

void CharacterSlots::OnInventoryItemLoad(ItemSlot* slot) {
  ItemSlot* tile = slot;
  if (!tile || !tile->GetItem()) return;
  const core::ItemType type = tile->GetItem()->itemType;
  if (type == core::ItemType::ring) {
    const ItemsController* owned = ItemsController::Get();
    // The type alone does not tell left from right, so a ring asks for its stored number: 0 goes
    // left, 1 goes right, and anything else, such as -1, is placed nowhere.
    const int stored = owned ? owned->GetEquipedSlotNumber(tile->GetID()) : -1;
    if (stored == 1) Equip(*tile, rightRing, 1, false, {});
    if (stored == 0) Equip(*tile, leftRing, 0, false, {});
    return;
  }
  const Place place = SinglePlace(type);
  if (place == kPlaces) return;
  // Tiles queued for destruction by a rebuild read as null here, so they do not reach Unequip,
  // which would write their removal to the store.
  if (Tile(place)) Unequip(place);
  Equip(*tile, place, 0, false, {});
}

void CharacterSlots::OnItemEquip(const OnItemEquipEventArgs& args) {
  ItemSlot* tile = args.slot;
  if (!tile || !tile->GetItem()) return;
  const core::ItemType type = tile->GetItem()->itemType;
  if (type == core::ItemType::ring) {
    // Rings fill the left place first, then the right. With both full nothing is equipped yet: the
    // worn ring tiles are hidden and the new tile goes out with the event.
    if (!Tile(leftRing)) {
      Equip(*tile, leftRing, 0, args.value, args.text);
    } else if (!Tile(rightRing)) {
      Equip(*tile, rightRing, 1, args.value, args.text);
    } else {
      SetRingsActive(false);
      core::GlobalEventManager::Get().GetEvent<ChooseRingSlotEvent>().Publish(tile);
    }
    return;
  }
  const Place place = SinglePlace(type);
  if (place == kPlaces) return;
  if (Tile(place)) Unequip(place);
  Equip(*tile, place, 0, args.value, args.text);
}

void CharacterSlots::OnRingSlotChose(const OnRingSlotChoseArgs& args) {
  // Comes before the null check so that the rings hidden for the choice return even when no tile
  // was given.
  SetRingsActive(true);
  ItemSlot* tile = args.slot;
  if (!tile) return;
  // Any transform other than the right ring's slot, null included, means the left place.
  const bool right = args.place && args.place == places_[rightRing].slot.get();
  const Place place = right ? rightRing : leftRing;
  // The old tile must leave first; after Equip, the place would hold the new tile and Unequip
  // would remove that one instead.
  if (Tile(place)) Unequip(place);
  Equip(*tile, place, right ? 1 : 0, true, "equipItem");
}

void CharacterSlots::OnCancelChooseSlot() { SetRingsActive(true); }

void CharacterSlots::OnRemoveEquipment(ItemSlot* slot) {
  for (Place place : {weapon, chest, rightRing, leftRing, necklace, earring}) {
    // Without the null test a null argument would match the first empty place.
    if (slot && Tile(place) == slot) {
      Unequip(place);
      break;
    }
  }
  Broadcast();
}

void CharacterSlots::OnItemsChange(ItemsChangeEventArgs) { Broadcast(); }

// Expects a valid place already vacated by Unequip: the previous tile is overwritten here with no
// animation and no store write.
void CharacterSlots::Equip(ItemSlot& tile, Place place, int slotNumber, bool save, const std::string& sound) {
  PlaySound(sound);
  places_[place].itemSlot = &tile;
  if (engine::Transform* at = places_[place].slot.get()) tile.PlayEquipAnimation(*at, transform());
  // Written before the broadcast, since CharacterStats recounts from the owned items as soon as it
  // hears it.
  if (save) Items::SetEquiped(slotNumber, tile.GetID());
  Broadcast();
}

// Does not broadcast, so the caller must do so afterwards, either through Equip or directly.
void CharacterSlots::Unequip(Place place) {
  ItemSlot* tile = Tile(place);
  places_[place].itemSlot = nullptr;
  if (!tile) return;
  tile->PlayRemoveAnimation();
  Items::SetUnequiped(tile->GetID());
}

void CharacterSlots::SetRingsActive(bool active) {
  for (Place place : {leftRing, rightRing}) {
    if (ItemSlot* tile = Tile(place)) tile->SetActive(active);
  }
}

void CharacterSlots::Broadcast() {
  std::vector<ItemSlot*> equipped;
  // Empty places are left out, so an index in the list does not identify a place: with just a
  // chest and an earring worn, they arrive at 0 and 1.
  for (Place place : {weapon, chest, leftRing, rightRing, earring, necklace}) {
    ItemSlot* slot = Tile(place);
    if (slot) equipped.push_back(slot);
    if (engine::GameObject* label = places_[place].label.get()) label->SetActive(slot == nullptr);
  }
  core::GlobalEventManager::Get().GetEvent<EquipedItemsChangeEvent>().Publish(equipped);
}

}  // namespace items
