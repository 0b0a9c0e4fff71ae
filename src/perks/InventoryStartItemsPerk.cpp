#include "src/perks/InventoryStartItemsPerk.h"

#include "engine/GameObject.h"
#include "src/core/data/InventoryItem.h"
#include "src/items/InventoryController.h"
#include "src/run/GameManager.h"

namespace perks {

void InventoryStartItemsPerk::Impact(engine::GameObject& hero) const {
  // A bot's view is the master's too, but only the local hero has the inventory.
  if (run::GameManager::Get().GetCurrentPlayer() != &hero) return;
  for (const effects::AddInventoryItemEffect* effect : addItemEffects) {
    effect->Apply(hero, nullptr, nullptr, {});
    const core::InventoryItem* item = effect->FindItem();
    items::InventoryController* inventory = items::InventoryController::Get();
    if (item && item->isScroll && inventory) inventory->ShowLastItemEffectTexts();
  }
}

}  // namespace perks
