#pragma once
#include <string>

#include "engine/FieldTable.h"
#include "src/core/data/AddInventoryItemEffect.h"

namespace effects {

// A usable item: a copy of its inventory item goes into the inventory and the hero's item
// controller sets the description's component to work for it.
class AddDynamicItem final : public AddInventoryItemEffect {
 public:
  std::string itemDescription;

  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("inventoryItem", &AddDynamicItem::inventoryItem),
        engine::Req("itemDescription", &AddDynamicItem::itemDescription),
    };
  }
};

}  // namespace effects
