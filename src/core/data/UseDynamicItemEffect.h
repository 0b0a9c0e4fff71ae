#pragma once
#include "src/core/data/GameEffect.h"

namespace effects {

// A usable item's slot tapped: the item's component on the hero is used.
class UseDynamicItemEffect final : public GameEffect {
 public:
  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;
};

}  // namespace effects
