/*
 * Finds a catalogue item by name and adds a copy of it to the current inventory; the affected
 * object plays no part. Apply ignores the result of AddCopy, which is there for callers that need
 * the added item.
 */
#include "src/core/data/AddInventoryItemEffect.h"

#include <memory>

#include "engine/Log.h"
#include "src/core/data/InventoryItems.h"
#include "src/items/InventoryController.h"

namespace effects {

// A linear search by exact name; with duplicates the first one wins.
const core::InventoryItem* AddInventoryItemEffect::FindItem() const {
  for (const core::InventoryItem& asset : core::InventoryItems::Get().inventoryItems) {
    if (asset.name == inventoryItem) return &asset;
  }
  engine::Log::Error("AddInventoryItemEffect " + name + ": no inventory item named \"" + inventoryItem + "\"");
  return nullptr;
}

void AddInventoryItemEffect::Apply(engine::GameObject&, engine::GameObject*, engine::GameObject*,
                                   const std::any&) const {
  AddCopy();
}

std::shared_ptr<core::InventoryItem> AddInventoryItemEffect::AddCopy() const {
  const core::InventoryItem* asset = FindItem();
  items::InventoryController* inventory = items::InventoryController::Get();
  if (!asset || !inventory || inventory->IsInventoryFull()) return nullptr;
  // Copied so that each application adds its own instance and the catalogue entry stays as it was.
  auto copy = std::make_shared<core::InventoryItem>(*asset);
  inventory->AddItem(copy);
  return copy;
}

}  // namespace effects
