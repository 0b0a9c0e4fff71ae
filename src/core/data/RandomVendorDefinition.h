/*
 * Describes a wandering trader's stock as data: its type, its cost and a list of products with a
 * chance for each. Everything must be given except totalScrollsChance, which stays 0 when left
 * out.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/FieldTable.h"
#include "src/core/data/TraderEnums.h"

namespace core {

// The wandering trader's stock.
struct RandomVendorDefinition {
  struct RandomProductChance {
    std::string product;  // template name
    float chance = 0;

    // This table describes one element of productList, so each product in the file carries both
    // keys.
    static constexpr auto Fields() {
      return engine::FieldTable{
          engine::Req("product", &RandomProductChance::product),
          engine::Req("chance", &RandomProductChance::chance),
      };
    }
  };

  std::string name;
  // Required in the data, so leaving it out does not quietly make a health trader.
  RandomTraderType traderType = RandomTraderType::health;
  int cost = 0;
  float totalScrollsChance = 0;
  std::vector<RandomProductChance> productList;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("name", &RandomVendorDefinition::name),
        engine::Req("traderType", &RandomVendorDefinition::traderType, ReadRandomTraderType),
        engine::Req("cost", &RandomVendorDefinition::cost),
        engine::Opt("totalScrollsChance", &RandomVendorDefinition::totalScrollsChance),
        engine::Req("productList", &RandomVendorDefinition::productList),
    };
  }
};

}  // namespace core
