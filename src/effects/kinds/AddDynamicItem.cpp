/*
 * Puts a copy of an inventory item into the inventory and registers that same copy with the
 * target's item controller. Both the description and the controller are checked first, so a
 * failure there leaves the inventory untouched.
 */
#include "src/core/data/AddDynamicItem.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "src/core/data/ItemDescriptions.h"
#include "src/items/usable/ItemController.h"

namespace effects {

void AddDynamicItem::Apply(engine::GameObject& affectedObject, engine::GameObject*, engine::GameObject*, const std::any&) const {
  const items::ItemDescription* description = items::ItemDescriptions::Get().Find(itemDescription);
  auto* controller = affectedObject.GetComponent<items::ItemController>();
  if (!description || !controller) {
    engine::Log::Error("AddDynamicItem " + name + ": no item description \"" + itemDescription + "\" or no item controller on " +
                       affectedObject.name());
    return;
  }
  // Null when the item is unknown or the inventory is absent or full; the controller then gets
  // nothing.
  std::shared_ptr<core::InventoryItem> item = AddCopy();
  if (item) controller->AddItem(*description, std::move(item));
}

}  // namespace effects
