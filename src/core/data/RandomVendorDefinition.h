#pragma once
#include <string>
#include <vector>

#include "src/core/data/TraderEnums.h"

namespace core {

// The wandering trader's stock.
struct RandomVendorDefinition {
  struct RandomProductChance {
    std::string product;  // template name
    float chance = 0;
  };

  std::string name;
  RandomTraderType traderType = RandomTraderType::health;
  int cost = 0;
  float totalScrollsChance = 0;
  std::vector<RandomProductChance> productList;

  static RandomVendorDefinition FromData(const engine::DataReader& reader);
};

}  // namespace core
