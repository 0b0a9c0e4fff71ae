/*
 * Marks the scrolls lying in the inventory slots as identified, matching each one to its index by
 * its game effect.
 */
#include "src/core/data/IdentifyInventoryScrollsEffect.h"

#include "src/core/data/InventoryItem.h"
#include "src/items/InventoryController.h"
#include "src/player/ScrollsController.h"

namespace effects {

void IdentifyInventoryScrollsEffect::Apply(engine::GameObject&, engine::GameObject*, engine::GameObject*,
                                           const std::any&) const {
  const items::InventoryController* inventory = items::InventoryController::Get();
  player::ScrollsController* scrolls = player::ScrollsController::Get();
  if (!inventory || !scrolls) return;
  for (const items::InventoryController::Item& item : inventory->GetSlotItems()) {
    // Empty slots, items without an effect and items that are not scrolls are passed over.
    if (!item || !item->gameEffect || !item->isScroll) continue;
    // A negative index means the controller has no scroll with that effect.
    if (const int index = scrolls->GetScrollIndexByItemEffect(item->gameEffect); index >= 0) scrolls->RegisterIdentifyedScroll(index);
  }
}

}  // namespace effects
