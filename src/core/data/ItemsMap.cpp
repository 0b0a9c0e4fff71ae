/*
 * Builds the item catalogue from its data file and answers lookups by scanning it from the front.
 * The lookups hand out pointers into the catalogue's own vector, so those are valid only as long
 * as the catalogue lives.
 */
#include "src/core/data/ItemsMap.h"

#include <algorithm>
#include <set>

#include "engine/DataAssets.h"
#include "src/core/data/BattlePassGoldItems.h"

namespace core {

const ItemsMap& ItemsMap::Get() { return engine::DataAssets::Load<ItemsMap>("items/ItemsMap.json"); }

ItemsMap ItemsMap::FromData(const engine::DataReader& reader) {
  std::vector<core::Item> items = reader.List<core::Item>("items");
  std::set<int> ids;
  std::set<std::string> nameIds;
  const engine::DataReader list = reader.Child("items");
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The list's entry i is the source of items[i], so the failure is reported on the later of the
    // two duplicates.
    if (!ids.insert(items[i].ID).second) list.At(i).Fail("ID", "another item has this ID");
    if (!nameIds.insert(items[i].nameID).second) list.At(i).Fail("nameID", "another item has this nameID");
  }
  return ItemsMap(std::move(items));
}

const core::Item* ItemsMap::GetByID(int ID) const {
  for (const core::Item& item : items_) {
    if (item.ID == ID) return &item;
  }
  return nullptr;
}

// Matches name, not nameID. FromData does not check names for duplicates, so the first match in
// catalogue order wins.
const core::Item* ItemsMap::GetByName(std::string_view itemName) const {
  for (const core::Item& item : items_) {
    if (item.name == itemName) return &item;
  }
  return nullptr;
}

std::vector<const core::Item*> ItemsMap::GetByLevel(int level) const {
  std::vector<const core::Item*> result;
  for (const core::Item& item : items_) {
    if (item.level == level) result.push_back(&item);
  }
  return result;
}

std::vector<const core::Item*> ItemsMap::GetAllUnlockedItems() const {
  return GetAllUnlockedItems(BattlePassGoldItems::Get().goldItems);
}

std::vector<const core::Item*> ItemsMap::GetAllUnlockedItems(const std::vector<const core::Item*>& battlePassGoldItems) const {
  std::vector<const core::Item*> result;
  for (const core::Item& item : items_) {
    // Compares addresses, not IDs, so the pool has to point into this same catalogue; a copy of an
    // item would not match.
    const bool inBattlePass =
        std::find(battlePassGoldItems.begin(), battlePassGoldItems.end(), &item) != battlePassGoldItems.end();
    if (item.itemQuality == ItemQuality::gold && inBattlePass) continue;
    result.push_back(&item);
  }
  return result;
}

}  // namespace core
