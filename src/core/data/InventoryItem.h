#pragma once
#include <cstdint>
#include <string>

namespace engine {
class DataReader;
}
namespace effects {
class GameEffect;
}

namespace core {

// A usable item of the in-run inventory.
struct InventoryItem {
  enum class ItemType : std::int32_t { potion = 0, scroll = 1, item = 2, mutation = 3, rune = 4, book = 5 };

  std::string name;  // asset name
  ItemType itemType = ItemType::potion;
  bool desctroyAfterUse = true;
  std::string UIItemSlot;  // the slot's user-interface template
  const effects::GameEffect* gameEffect = nullptr;  // applied on use
  bool isScroll = false;

  static InventoryItem FromData(const engine::DataReader& reader);
};

}  // namespace core
