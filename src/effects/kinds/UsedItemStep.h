#pragma once
#include <any>
#include <memory>

#include "engine/GameObject.h"
#include "src/core/data/InventoryItem.h"
#include "src/items/usable/ItemController.h"

namespace effects {

// Hands the used inventory item (the data of a slot's use) to that step of the hero's item
// controller; any other data does nothing.
template <void (items::ItemController::*Step)(const core::InventoryItem&)>
void UsedItemStep(engine::GameObject& hero, const std::any& data) {
  const auto* used = std::any_cast<std::shared_ptr<core::InventoryItem>>(&data);
  auto* controller = hero.GetComponent<items::ItemController>();
  if (used && *used && controller) (controller->*Step)(**used);
}

}  // namespace effects
