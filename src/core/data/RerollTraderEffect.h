#pragma once
#include "src/core/data/GameEffect.h"

namespace effects {

// The trader nearest to the local hero draws a new list of products; with no trader, nothing.
class RerollTraderEffect final : public GameEffect {
 public:
  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;
};

}  // namespace effects
