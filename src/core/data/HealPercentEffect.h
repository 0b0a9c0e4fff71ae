#pragma once

#include "engine/FieldTable.h"
#include "src/core/data/GameEffect.h"

namespace effects {

// Heals a share of the target's maximum health, raised by its heal perks; isOnlyMine limits it
// to the target's owner.
class HealPercentEffect final : public GameEffect {
 public:
  bool isOnlyMine = false;
  float healPercent = 0;

  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("isOnlyMine", &HealPercentEffect::isOnlyMine),
        engine::Opt("healPercent", &HealPercentEffect::healPercent),
    };
  }
};

}  // namespace effects
