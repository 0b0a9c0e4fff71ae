#include "src/core/data/StarterPacks.h"

#include "engine/DataAssets.h"
#include "src/core/data/ItemsMap.h"

namespace core {

StarterPacks::StarterPackReward StarterPacks::StarterPackReward::FromData(const engine::DataReader& reader) {
  StarterPackReward r;
  r.oldPrice = reader.Required<float>("oldPrice");
  r.price = reader.Required<float>("price");
  r.crystals = reader.Optional("crystals", 0);
  r.gold = reader.Optional("gold", 0);
  r.chest = reader.Optional<std::string>("chest", "");
  r.chestsCount = reader.Optional("chestsCount", 0);
  const std::vector<std::string> names = reader.Optional("items", std::vector<std::string>{});
  for (const std::string& name : names) {
    const core::Item* item = ItemsMap::Get().GetByName(name);
    if (!item) reader.Fail("items", "no item named \"" + name + "\"");
    r.items.push_back(item);
  }
  r.itemsCounts = reader.Optional("itemsCounts", std::vector<int>{});
  if (r.itemsCounts.size() != r.items.size()) reader.Fail("itemsCounts", "one count per item");
  return r;
}

const StarterPacks& StarterPacks::Get() { return engine::DataAssets::Load<StarterPacks>("rewards/StarterPacks.json"); }

StarterPacks StarterPacks::FromData(const engine::DataReader& reader) {
  return StarterPacks{reader.List<StarterPackReward>("rewards")};
}

}  // namespace core
