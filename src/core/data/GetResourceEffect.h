#pragma once

#include "engine/FieldTable.h"
#include "src/core/data/GameEffect.h"

namespace effects {

// Fills the target's skill resource by resourceVal (it stops at its maximum).
class GetResourceEffect final : public GameEffect {
 public:
  int resourceVal = 0;

  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("resourceVal", &GetResourceEffect::resourceVal),
    };
  }
};

}  // namespace effects
