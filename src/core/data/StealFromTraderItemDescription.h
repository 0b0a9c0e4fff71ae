#pragma once
#include <string_view>

#include "engine/FieldTable.h"
#include "src/core/data/ItemDescription.h"

namespace items {

// The thief's tool: one attempt to take a trader's product for nothing, which succeeds with
// probability stealChance.
class StealFromTraderItemDescription final : public ItemDescription {
 public:
  float stealChance = 0.0f;

  static constexpr auto OwnFields() {
    return engine::FieldTable{engine::Req("stealChance", &StealFromTraderItemDescription::stealChance)};
  }
  std::string_view GetItemScriptName() const override { return "StealFromTraderItemController"; }
};

}  // namespace items
