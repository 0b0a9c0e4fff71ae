/*
 * Loads the starter packs, turning item names into ItemsMap pointers and checking them against
 * their counts.
 */
#include "src/core/data/StarterPacks.h"

#include "engine/DataAssets.h"
#include "src/core/data/ItemsMap.h"

namespace core {

std::vector<const core::Item*> StarterPacks::StarterPackReward::ReadItems(const engine::DataReader& names) {
  std::vector<const core::Item*> items;
  for (const std::string& name : names.As<std::vector<std::string>>()) {
    const core::Item* item = ItemsMap::Get().GetByName(name);
    if (!item) names.Fail("no item named \"" + name + "\"");
    // Keeps the authored order, because itemsCounts is matched by position.
    items.push_back(item);
  }
  return items;
}

void StarterPacks::StarterPackReward::AfterRead(const engine::DataReader& reader) const {
  // Three items with two counts fail; a pack that leaves out both lists passes, 0 against 0.
  if (itemsCounts.size() != items.size()) reader.Fail("itemsCounts", "one count per item");
}

const StarterPacks& StarterPacks::Get() { return engine::DataAssets::Load<StarterPacks>("rewards/StarterPacks.json"); }

}  // namespace core
