#pragma once
#include "engine/FieldTable.h"
#include "src/core/data/GameEffect.h"

namespace effects {

// Restores a share of the target's maximum mana.
class ManaRestoreEffect final : public GameEffect {
 public:
  float manaPercent = 0;

  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;

  static constexpr auto Fields() {
    return engine::FieldTable{engine::Req("manaPercent", &ManaRestoreEffect::manaPercent)};
  }
};

}  // namespace effects
