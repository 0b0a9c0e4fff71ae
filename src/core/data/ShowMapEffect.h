#pragma once
#include "src/core/data/GameEffect.h"

namespace effects {

// Reveals the whole room map of the level.
class ShowMapEffect final : public GameEffect {
 public:
  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;
};

}  // namespace effects
