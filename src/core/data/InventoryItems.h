#pragma once
#include <vector>

#include "src/core/data/InventoryItem.h"

namespace core {

// The inventory's usable items (data/traders/InventoryItems.json).
struct InventoryItems {
  std::vector<InventoryItem> inventoryItems;

  static const InventoryItems& Get();
  static InventoryItems FromData(const engine::DataReader& reader);
};

}  // namespace core
