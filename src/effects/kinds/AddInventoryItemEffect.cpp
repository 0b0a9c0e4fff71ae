#include "src/core/data/AddInventoryItemEffect.h"

#include <memory>

#include "engine/Log.h"
#include "src/core/data/InventoryItems.h"
#include "src/items/InventoryController.h"

namespace effects {

void AddInventoryItemEffect::Apply(engine::GameObject&, engine::GameObject*, engine::GameObject*,
                                   const std::any&) const {
  for (const core::InventoryItem& asset : core::InventoryItems::Get().inventoryItems) {
    if (asset.name != inventoryItem) continue;
    if (items::InventoryController* inventory = items::InventoryController::Get()) {
      inventory->AddItem(std::make_shared<core::InventoryItem>(asset));
    }
    return;
  }
  engine::Log::Error("AddInventoryItemEffect " + name + ": no inventory item named \"" + inventoryItem + "\"");
}

}  // namespace effects
