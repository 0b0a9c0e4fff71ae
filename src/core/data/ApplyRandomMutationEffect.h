#pragma once
#include "src/core/data/GameEffect.h"

namespace effects {

// Gives the target one mutation of the run's pool (data/heroes/MutationsDataBase.json) it does not
// have yet, drawn evenly; with none left, nothing.
class ApplyRandomMutationEffect final : public GameEffect {
 public:
  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;
};

}  // namespace effects
