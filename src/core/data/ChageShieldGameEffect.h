#pragma once

#include "engine/FieldTable.h"
#include "src/core/data/GameEffect.h"

namespace effects {

// Adds value to the target's shield health (which stops at 0).
class ChageShieldGameEffect final : public GameEffect {
 public:
  int value = 0;

  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("value", &ChageShieldGameEffect::value),
    };
  }
};

}  // namespace effects
