#pragma once
#include "src/core/data/GameEffect.h"

namespace effects {

// A key picked up: the player holds one more.
class GetKeyEffect final : public GameEffect {
 public:
  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;
};

}  // namespace effects
