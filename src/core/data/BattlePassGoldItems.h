#pragma once
#include <vector>

namespace engine {
class DataReader;
}

namespace core {

class Item;

// The gold-quality items that the battle pass grants (data/items/BattlePassGoldItems.json): the
// authored pool behind the battle pass data's goldItems.
struct BattlePassGoldItems {
  std::vector<const Item*> goldItems;  // items of the catalogue, each gold and listed once

  static const BattlePassGoldItems& Get();
  static BattlePassGoldItems FromData(const engine::DataReader& reader);
};

}  // namespace core
