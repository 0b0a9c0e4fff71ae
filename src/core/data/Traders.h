#pragma once
#include <deque>
#include <string_view>
#include <vector>

#include "src/core/data/ProductDefinition.h"
#include "src/core/data/RandomVendorDefinition.h"
#include "src/core/data/VendorDefinition.h"

namespace core {

// The products and traders of data/traders/Traders.json.
class Traders {
 public:
  static const Traders& Get();
  static Traders FromData(const engine::DataReader& reader);

  std::deque<ProductDefinition> products;  // stable addresses: slots point at them
  std::vector<VendorDefinition> vendors;
  std::vector<RandomVendorDefinition> randomVendors;

  const ProductDefinition* FindProduct(std::string_view name) const;
};

}  // namespace core
