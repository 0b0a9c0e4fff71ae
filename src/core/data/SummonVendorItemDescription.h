#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/FieldTable.h"
#include "src/core/data/ItemDescription.h"

namespace items {

// A summoning item: calls the level's trader (vendorType 0) or an additional vendor (1) to the
// hero's room; vendorPrefab is the vendor's template, whose name identifies it.
class SummonVendorItemDescription final : public ItemDescription {
 public:
  static constexpr std::int32_t kLevelTrader = 0;
  static constexpr std::int32_t kAdditionalVendor = 1;

  std::int32_t vendorType = kLevelTrader;
  std::string vendorPrefab;

  static constexpr auto OwnFields() {
    return engine::FieldTable{
        engine::Req("vendorType", &SummonVendorItemDescription::vendorType),
        engine::Opt("vendorPrefab", &SummonVendorItemDescription::vendorPrefab),
    };
  }
  std::string_view GetItemScriptName() const override { return "SummonVendorItemController"; }
};

}  // namespace items
