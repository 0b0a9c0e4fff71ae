/*
 * Listens for applied item effects and repeats those that belong to the run's generated scrolls.
 * The event carries an effect and not its place in the set, so the handler searches the set for
 * items with that effect and starts a delayed use through SecondUseMutation for each.
 */
#include "src/player/mutations/MutationSecondUseScroll.h"

#include <memory>

#include "src/core/data/AddInventoryItemEffect.h"
#include "src/core/data/InventoryItem.h"
#include "src/core/data/SecondUseScrollMutationDescription.h"
#include "src/items/InventoryEvents.h"
#include "src/player/ScrollsController.h"

namespace player {

void MutationSecondUseScroll::Init(const MutationDescription& description) {
  const auto* own = OwnDescription<SecondUseScrollMutationDescription>(description, "MutationSecondUseScroll");
  if (!own) return;
  SetUp(own->secondUseTimeDelay);
  subs_.Add<core::GameEffectApplyEvent>(this, &MutationSecondUseScroll::OnGameEffectApply);
}

void MutationSecondUseScroll::OnGameEffectApply(core::InventoryItemUseEventArgs* const& args) {
  const ScrollsController* scrolls = ScrollsController::Get();
  if (!args->gameEffect || !scrolls) return;
  for (const effects::GameEffect* generated : scrolls->GetGeneratedScrolls()) {
    const auto* pickup = dynamic_cast<const effects::AddInventoryItemEffect*>(generated);
    const core::InventoryItem* item = pickup ? pickup->FindItem() : nullptr;
    // Effects are compared by pointer, so the item must refer to the very same effect object.
    // Without a break after a match, a scroll held in two places starts two second uses, each with
    // its own item copy.
    if (!item || item->gameEffect != args->gameEffect) continue;
    StartSecondUse(*args->gameEffect,
                   args->inventoryItem ? std::make_shared<core::InventoryItem>(*args->inventoryItem) : nullptr);
  }
}

}  // namespace player
