#include "src/core/data/InventoryItems.h"

#include "engine/DataAssets.h"
#include "src/core/data/DataRef.h"
#include "src/core/data/EnumNames.h"
#include "src/core/data/GameEffects.h"

namespace core {

InventoryItem InventoryItem::FromData(const engine::DataReader& reader) {
  static constexpr std::array<std::string_view, 6> kInventoryItemTypeNames{"potion", "scroll", "item",
                                                                           "mutation", "rune", "book"};
  InventoryItem item;
  item.name = reader.Required<std::string>("name");
  item.itemType = ReadEnumByName<InventoryItem::ItemType>(reader, "itemType", kInventoryItemTypeNames);
  item.desctroyAfterUse = reader.Optional("desctroyAfterUse", true);
  item.UIItemSlot = reader.Optional<std::string>("UIItemSlot", "");
  item.gameEffect = ReadRef<effects::GameEffect>(
      reader, "gameEffect", [](const std::string& n) { return effects::GameEffects::Get().Find(n); });
  if (!item.gameEffect) reader.Fail("gameEffect", "an inventory item applies an effect");
  item.isScroll = reader.Optional("isScroll", false);
  return item;
}

const InventoryItems& InventoryItems::Get() {
  return engine::DataAssets::Load<InventoryItems>("traders/InventoryItems.json");
}

}  // namespace core
