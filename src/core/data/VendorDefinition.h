/*
 * Describes one trader and its product slots, which Read resolves against the products of traders.
 */
#pragma once
#include <string>
#include <vector>

#include "src/core/data/ProductChance.h"

namespace core {

// Declared only, since Traders.h includes this header.
class Traders;

struct VendorDefinition {
  std::string name;
  int maxProducts = 0;
  std::vector<ProductChance> productList;

  static VendorDefinition Read(const engine::DataReader& reader, const Traders& traders);
};

}  // namespace core
