/*
 * Reads an inventory item's type by name, refuses an item without a game effect once its fields
 * are read, and loads the whole list from one JSON asset.
 */
#include "src/core/data/InventoryItems.h"

#include "engine/DataAssets.h"
#include "src/core/data/EnumNames.h"

namespace core {

InventoryItem::ItemType InventoryItem::ReadItemType(const engine::DataReader& value) {
  static constexpr std::array<std::string_view, 6> kInventoryItemTypeNames{"potion", "scroll", "item",
                                                                           "mutation", "rune", "book"};
  return ReadEnumByName<ItemType>(value, kInventoryItemTypeNames);
}

void InventoryItem::AfterRead(const engine::DataReader& reader) const {
  // Failing here lets later code count on a loaded item having an effect.
  if (!gameEffect) reader.Fail("gameEffect", "an inventory item applies an effect");
}

const InventoryItems& InventoryItems::Get() {
  return engine::DataAssets::Load<InventoryItems>("traders/InventoryItems.json");
}

}  // namespace core
