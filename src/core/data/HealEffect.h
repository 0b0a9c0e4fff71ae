#pragma once

#include "engine/FieldTable.h"
#include "src/core/data/GameEffect.h"

namespace effects {

// Heals the target by healValue, unless it heals on level-up instead.
class HealEffect final : public GameEffect {
 public:
  int healValue = 0;

  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("healValue", &HealEffect::healValue),
    };
  }
};

}  // namespace effects
