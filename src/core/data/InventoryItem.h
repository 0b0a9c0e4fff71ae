#pragma once
#include <cstdint>
#include <string>

#include "engine/FieldTable.h"
#include "src/core/data/AssetRefs.h"
#include "src/core/data/ItemInfo.h"

namespace engine {
class DataReader;
}
namespace effects {
class GameEffect;
}

namespace core {

// A usable item of the in-run inventory. The asset is read-only; the inventory holds a copy per
// pickup, whose gameEffect none marks an empty slot.
struct InventoryItem {
  enum class ItemType : std::int32_t { potion = 0, scroll = 1, item = 2, mutation = 3, rune = 4, book = 5 };

  std::string name;  // asset name
  ItemType itemType = ItemType::potion;
  bool desctroyAfterUse = true;
  ItemInfo UIItemSlot;
  const effects::GameEffect* gameEffect = nullptr;  // applied on use
  bool isScroll = false;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("name", &InventoryItem::name),
        engine::Req("itemType", &InventoryItem::itemType, ReadItemType),
        engine::Opt("desctroyAfterUse", &InventoryItem::desctroyAfterUse),
        engine::Opt("UIItemSlot", &InventoryItem::UIItemSlot),
        engine::Opt("gameEffect", &InventoryItem::gameEffect, ReadEffectRef),
        engine::Opt("isScroll", &InventoryItem::isScroll),
    };
  }
  // Fails the file when the item applies no effect.
  void AfterRead(const engine::DataReader& reader) const;

 private:
  static ItemType ReadItemType(const engine::DataReader& value);
};

}  // namespace core
