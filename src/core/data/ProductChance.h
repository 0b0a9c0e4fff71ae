#pragma once
#include "src/core/data/TraderEnums.h"

namespace core {

class ProductDefinition;
class Traders;

// One slot entry of a trader: a product with its price and chance.
struct ProductChance {
  VendorProductType productType = VendorProductType::others;
  const ProductDefinition* definition = nullptr;
  int price = 0;
  float chance = 0;

  // definition names a product of traders.
  static ProductChance Read(const engine::DataReader& reader, const Traders& traders);
};

}  // namespace core
