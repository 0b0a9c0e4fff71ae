#pragma once
#include "src/core/data/AddInventoryItemEffect.h"

namespace effects {

// A portal stone picked up: its item goes into the inventory and the hero carries the stone's
// portal name with it.
class PortalStonePickupEffect final : public AddInventoryItemEffect {
 public:
  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;
};

}  // namespace effects
