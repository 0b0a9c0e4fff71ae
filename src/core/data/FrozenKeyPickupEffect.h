#pragma once
#include "src/core/data/AddInventoryItemEffect.h"

namespace effects {

// A frozen key picked up: its item goes into the inventory and the hero holds the frozen-chest
// perk with that item attached, on every client. No room in the inventory, no key.
class FrozenKeyPickupEffect final : public AddInventoryItemEffect {
 public:
  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;
};

}  // namespace effects
