/*
 * Holds the list of usable inventory items, read from a JSON object whose one required key is
 * inventoryItems; Get hands out the loaded list.
 */
#pragma once
#include <vector>

#include "engine/FieldTable.h"
#include "src/core/data/InventoryItem.h"

namespace core {

// The inventory's usable items (data/traders/InventoryItems.json).
struct InventoryItems {
  std::vector<InventoryItem> inventoryItems;

  static const InventoryItems& Get();
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("inventoryItems", &InventoryItems::inventoryItems),
    };
  }
};

}  // namespace core
