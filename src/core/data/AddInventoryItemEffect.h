#pragma once
#include <string>

#include "engine/FieldTable.h"
#include "src/core/data/GameEffect.h"

namespace effects {

// Puts a fresh copy of the inventory item asset of that name into the in-run inventory. Items name
// their effects, so the item is named here and found when applied; an unknown name is logged.
class AddInventoryItemEffect final : public GameEffect {
 public:
  std::string inventoryItem;

  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("inventoryItem", &AddInventoryItemEffect::inventoryItem),
    };
  }
};

}  // namespace effects
