/*
 * Loads the talent shop's prices and opening draws from JSON, and refuses a price table that is
 * empty or holds a negative price.
 */
#include "src/heroes/talents/TalentsShopData.h"

#include <algorithm>

#include "engine/DataAssets.h"

namespace heroes {

const TalentsShopData& TalentsShopData::Get() {
  return engine::DataAssets::Load<TalentsShopData>("heroes/TalentsShop.json");
}

TalentsShopData TalentsShopData::FromData(const engine::DataReader& reader) {
  TalentsShopData data;
  data.costTable = reader.List<int>("costTable");
  if (data.costTable.empty()) reader.Fail("costTable", "the shop needs at least one price");
  if (std::any_of(data.costTable.begin(), data.costTable.end(), [](int price) { return price < 0; })) {
    reader.Fail("costTable", "a price is never negative");
  }
  // The list may be left out and is then empty, while costTable must hold a price.
  data.talentList = reader.Optional<std::vector<std::string>>("talentList", {});
  return data;
}

}  // namespace heroes
