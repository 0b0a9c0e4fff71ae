#pragma once
#include "src/core/data/GameEffect.h"

namespace effects {

// A bonus perk choice for the local hero.
class RandomPerksEffect final : public GameEffect {
 public:
  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;
};

}  // namespace effects
