#pragma once
#include <string_view>

#include "src/core/data/ItemDescription.h"

namespace items {

// A money box: value is the gold it gathers per finished room fight.
class MoneyBoxItemDescription final : public ItemDescription {
 public:
  std::string_view GetItemScriptName() const override { return "MoneyBoxController"; }
};

}  // namespace items
