#pragma once
#include "src/core/data/GameEffect.h"

namespace effects {

// Reveals every scroll kind that lies in the local player's inventory row.
class IdentifyInventoryScrollsEffect final : public GameEffect {
 public:
  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;
};

}  // namespace effects
