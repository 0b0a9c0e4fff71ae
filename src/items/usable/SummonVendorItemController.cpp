/*
 * Runs a summon as a request with a later answer. Use raises isUsing_ and asks RoomsController for
 * the vendor; one signal of the hero's ItemController then confirms the summon and uses the item
 * up, while another just lowers the flag so that the item can be used again. Stop and Delete both
 * end in Unhook, but only Stop removes the item from the inventory.
 */
#include "src/items/usable/SummonVendorItemController.h"

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/World.h"
#include "src/core/data/InventoryItem.h"
#include "src/core/data/SummonVendorItemDescription.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "src/items/DynamicItemEvents.h"
#include "src/items/InventoryController.h"
#include "src/items/usable/ItemController.h"

namespace items {

// A description of another type becomes null, and Use then does nothing.
void SummonVendorItemController::SetItemDescription(const ItemDescription* itemDescription) {
  description_ = dynamic_cast<const SummonVendorItemDescription*>(itemDescription);
}

void SummonVendorItemController::Run() {
  isUsing_ = false;
  itemController_ = GetComponent<ItemController>();
  if (!itemController_) return;
  destroyHandler_ = itemController_->onDestroySummonVendorItem().Subscribe([this] { OnItemDestroy(); });
  unuseHandler_ = itemController_->onItemUnuse().Subscribe([this] { ResetUsingItem(); });
}

void SummonVendorItemController::Use() {
  // One request at a time: a second use before the master's answer would summon twice for one item.
  if (!description_ || isUsing_) return;
  dungeon::RoomsController* rooms = engine::Singleton<dungeon::RoomsController>::Get();
  if (!rooms) {
    engine::Log::Warning("SummonVendorItemController: no rooms here to summon " + description_->vendorPrefab + " to");
    return;
  }
  switch (description_->vendorType) {
    case SummonVendorItemDescription::kAdditionalVendor:
      // Raised before the request goes out, so that an answer arriving during the call is not
      // taken for someone else's by OnItemDestroy. The default branch leaves it down, and the item
      // stays usable.
      isUsing_ = true;
      rooms->SummonAdditionalVendor(description_->vendorPrefab);
      break;
    case SummonVendorItemDescription::kLevelTrader:
      isUsing_ = true;
      rooms->SummonVendor(description_->vendorPrefab);
      break;
    default:
      engine::Log::Error("SummonVendorItemController: " + description_->name + " has unknown vendor type " +
                         std::to_string(description_->vendorType));
      break;
  }
}

void SummonVendorItemController::OnItemDestroy() {
  // The signal is shared by the hero's items, so an item with no request open ignores it.
  if (!isUsing_) return;
  isUsing_ = false;
  std::string vendor = description_ && !description_->vendorPrefab.empty() ? description_->vendorPrefab : kNoVendorName;
  core::GlobalEventManager::Get().GetEvent<core::OnVendorSummon>().Publish(vendor);
  // This comes last because FinishItem drops the binding and calls Stop, which destroys this
  // component.
  if (itemController_ && inventoryItem_) itemController_->FinishItem(*inventoryItem_);
}

void SummonVendorItemController::Stop() {
  if (InventoryController* inventory = InventoryController::Get(); inventory && inventoryItem_) inventory->DeleteInventoryItem(*inventoryItem_);
  Unhook();
}

void SummonVendorItemController::Delete() { Unhook(); }

void SummonVendorItemController::Unhook() {
  if (itemController_) {
    itemController_->onDestroySummonVendorItem().Unsubscribe(destroyHandler_);
    itemController_->onItemUnuse().Unsubscribe(unuseHandler_);
  }
  // Both subscriptions hold this, so they are removed before the component is destroyed.
  destroyHandler_ = unuseHandler_ = 0;
  isUsing_ = false;
  engine::Destroy(*this);
}

}  // namespace items
