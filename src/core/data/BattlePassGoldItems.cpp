/*
 * Builds the pool of gold items from a list of names, resolving each in the items catalogue and
 * failing on the first entry that is unknown, not gold or repeated.
 */
#include "src/core/data/BattlePassGoldItems.h"

#include <algorithm>

#include "engine/DataAssets.h"
#include "src/core/data/ItemsMap.h"

namespace core {

const BattlePassGoldItems& BattlePassGoldItems::Get() {
  return engine::DataAssets::Load<BattlePassGoldItems>("items/BattlePassGoldItems.json");
}

BattlePassGoldItems BattlePassGoldItems::FromData(const engine::DataReader& reader) {
  BattlePassGoldItems result;
  const engine::DataReader list = reader.Child("goldItems");
  for (std::size_t i = 0; i < list.size(); ++i) {
    const engine::DataReader entry = list.At(i);
    const std::string name = entry.As<std::string>();
    const Item* item = ItemsMap::Get().GetByName(name);
    // This check must come first and Fail must not return, since the quality check dereferences
    // item.
    if (!item) entry.Fail("no item named \"" + name + "\"");
    if (item->itemQuality != ItemQuality::gold) entry.Fail("\"" + name + "\" is not a gold item");
    // Compares catalogue pointers, so for the names A, B, A the third entry fails; the pool keeps
    // the authored order.
    if (std::find(result.goldItems.begin(), result.goldItems.end(), item) != result.goldItems.end()) {
      entry.Fail("\"" + name + "\" is listed twice");
    }
    result.goldItems.push_back(item);
  }
  return result;
}

}  // namespace core
