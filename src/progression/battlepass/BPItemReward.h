#pragma once
#include <string>

#include "src/core/data/ItemEnums.h"

namespace core {
class Item;
class ItemsMap;
}  // namespace core

namespace progression {

// An item reward of a pass tier: a fixed item, or one drawn by type and quality when granted.
struct BPItemReward {
  std::string icon;
  core::ItemType itemType = core::ItemType::none;
  core::ItemQuality itemQuality = core::ItemQuality::none;
  int itemsCount = 0;
  const core::Item* item = nullptr;  // none: a random item

  // The fixed item, else one drawn uniformly among the catalogue's items of this type and quality;
  // none, logged, when the catalogue has no such item.
  const core::Item* GetItem(const core::ItemsMap& catalogue) const;
};

}  // namespace progression
