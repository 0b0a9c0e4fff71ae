/*
 * Builds and removes the tiles of items that can be fed to the one being upgraded. SpawnSlots
 * picks the candidates from the store and Spawn adds a tile for each to slots_, which the
 * selection and removal methods then walk. SpawnSlots only appends, so ClearSlots has to run
 * before the list is filled again.
 */
#include "src/items/upgrade/ItemsBreakdownList.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/Item.h"
#include "src/items/ItemData.h"
#include "src/items/ItemsController.h"
#include "src/items/upgrade/ItemBreakdownSlot.h"
#include "src/items/upgrade/ItemResourceSlot.h"
#include "src/items/upgrade/ItemUpgradeTutorial.h"

namespace items {

void ItemsBreakdownList::BindWidgets(engine::WidgetTable& t) {
  t.Widget("resourceSlot", &ItemsBreakdownList::resourceSlot_);
  t.Widget("content", &ItemsBreakdownList::content_);
}

void ItemsBreakdownList::UpdateResourceSlot(int points) {
  if (ItemResourceSlot* slot = resourceSlot_.get()) slot->Fill(points);
}

void ItemsBreakdownList::Spawn(const char* layout, ItemData& itemData) {
  engine::GameObject* made = engine::Layouts::Instantiate(layout, content_.get());
  ItemBreakdownSlot* slot = made ? made->GetComponent<ItemBreakdownSlot>() : nullptr;
  // Only a tile that has its slot component is recorded, so a failed layout leaves slots_
  // unchanged.
  if (!slot) return;
  slot->Set(itemData);
  slots_.emplace_back(slot);
}

void ItemsBreakdownList::SpawnSlots(const ItemData& upgraded) {
  const ItemsController* store = ItemsController::Get();
  if (!store) return;
  const auto& owned = store->GetAllItemsData();
  if (ItemUpgradeTutorial::isRun()) {
    if (ItemResourceSlot* slot = resourceSlot_.get()) slot->gameObject().SetActive(false);
    // The tour's weapon was put second to last, so the last record is the other weapon; never the
    // upgraded or an equipped item all the same.
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) {
      ItemData& data = **it;
      // Compared by address, so the caller must pass the store's own record; a copy would be
      // offered as food for itself.
      if (&data == &upgraded || data.equipedSlot != -1) continue;
      Spawn("ItemBreakdownTutorSlot", data);
      break;
    }
    return;
  }
  for (const auto& data : owned) {
    if (data.get() == &upgraded || data->equipedSlot != -1) continue;
    // Outside the tour only items of the same type are offered, such as weapons for a weapon. Both
    // records need their itemConfig set.
    if (data->itemConfig->itemType != upgraded.itemConfig->itemType) continue;
    Spawn("ItemBreakdownSlot", *data);
  }
}

void ItemsBreakdownList::ClearSlots() {
  for (const engine::Ref<ItemBreakdownSlot>& slot : slots_) {
    if (slot) {
      // Hidden first, so the tile is off the screen whenever the destruction takes effect.
      slot->gameObject().SetActive(false);
      engine::Destroy(slot->gameObject());
    }
  }
  slots_.clear();
}

// Must be called before DeleteSelectedItems, which drops the very tiles the selection is read
// from.
std::vector<ItemData*> ItemsBreakdownList::GetSelectedItems() const {
  std::vector<ItemData*> selected;
  for (const engine::Ref<ItemBreakdownSlot>& slot : slots_) {
    if (slot && slot->isSelected() && slot->itemData()) selected.push_back(slot->itemData());
  }
  return selected;
}

void ItemsBreakdownList::DeleteSelectedItems() {
  // Removes tiles only; the store's records are untouched here. Unselected tiles keep their order.
  std::erase_if(slots_, [](const engine::Ref<ItemBreakdownSlot>& slot) {
    if (!slot || !slot->isSelected()) return false;
    slot->gameObject().SetActive(false);
    engine::Destroy(slot->gameObject());
    return true;
  });
}

std::vector<ItemBreakdownSlot*> ItemsBreakdownList::slots() const {
  std::vector<ItemBreakdownSlot*> all;
  for (const engine::Ref<ItemBreakdownSlot>& slot : slots_) {
    if (slot) all.push_back(slot.get());
  }
  return all;
}

}  // namespace items
