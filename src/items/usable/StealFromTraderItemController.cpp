/*
 * Runs a theft in two steps. Use finds the trader through the hero's ItemController and hands this
 * tool to the stealing panel, and the outcome is drawn later in IsStealingSuccessfull, which shows
 * a hint and publishes the result. The draw does not end the tool; that is left to Stop, reached
 * through FinishItem.
 */
#include "src/items/usable/StealFromTraderItemController.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/World.h"
#include "src/core/data/StealFromTraderItemDescription.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/traders/TraderPanelController.h"
#include "src/hud/HUDManager.h"
#include "src/items/DynamicItemEvents.h"
#include "src/items/InventoryController.h"
#include "src/items/usable/ItemController.h"

namespace items {

namespace {
// Use compares this with the active scene's name byte for byte, so the escaped bytes must stay
// exactly as they are.
constexpr const char* kStealHubScene = "\xD0\xA1itadel";
}

// A description of another type becomes null here, and the chance then counts as 0.
void StealFromTraderItemController::SetItemDescription(const ItemDescription* itemDescription) {
  itemDescription_ = dynamic_cast<const StealFromTraderItemDescription*>(itemDescription);
}

void StealFromTraderItemController::Run() { itemController_ = GetComponent<ItemController>(); }

void StealFromTraderItemController::ShowHint(const char* term) {
  if (hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get()) hud->ShowHintPanel(&gameObject(), term, true);
}

void StealFromTraderItemController::Use() {
  if (engine::SceneManager::Get().GetActiveScene().name == kStealHubScene) {
    ShowHint(kCantStealHere);
    return;
  }
  dungeon::TraderController* trader = itemController_ ? itemController_->GetTraderControllerForSteal() : nullptr;
  // No trader in reach and no panel to open both end in the same hint.
  dungeon::TraderPanelController* window = trader ? dungeon::TraderPanelController::Get() : nullptr;
  if (!window) {
    ShowHint(kHintStealItem);
    return;
  }
  window->ShowStealingPanel(*this, *trader);
}

bool StealFromTraderItemController::IsStealingSuccessfull() {
  const float chance = itemDescription_ ? itemDescription_->stealChance : 0.0f;
  // The test is strict: with a chance of 0.3, a draw of 0.2 succeeds and a draw of 0.3 fails.
  const bool success = engine::Random::value() < chance;
  ShowHint(success ? kStealingSuccess : kStealingFailure);
  core::GlobalEventManager::Get().GetEvent<core::TryStealEvent>().Publish(success);
  return success;
}

void StealFromTraderItemController::Delete() { engine::Destroy(*this); }

void StealFromTraderItemController::Stop() {
  // The item is taken out of the inventory while inventoryItem_ is still held, before the
  // component is destroyed.
  if (InventoryController* inventory = InventoryController::Get(); inventory && inventoryItem_) {
    inventory->DeleteInventoryItem(*inventoryItem_);
  }
  engine::Destroy(*this);
}

}  // namespace items
