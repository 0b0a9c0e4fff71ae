#pragma once
#include "src/core/data/GameEffect.h"

namespace effects {

// Ends the flight of a projectile that another caster than owner fired (a shield's or an orbital's
// touch), on the client that applies it.
class ExplodeProjectileEffect final : public GameEffect {
 public:
  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;
};

}  // namespace effects
