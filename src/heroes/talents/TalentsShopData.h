#pragma once
#include <string>
#include <vector>

namespace engine {
class DataReader;
}

namespace heroes {

// The random talent shop's authored data (data/heroes/TalentsShop.json): the gold price of the
// 1st, 2nd, ... purchase, the last repeating, and the talents the first purchases give, by name.
struct TalentsShopData {
  std::vector<int> costTable;
  std::vector<std::string> talentList;

  static const TalentsShopData& Get();
  // A table with no price or a negative one fails.
  static TalentsShopData FromData(const engine::DataReader& reader);
};

}  // namespace heroes
