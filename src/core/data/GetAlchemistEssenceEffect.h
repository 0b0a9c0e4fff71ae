#pragma once
#include "engine/FieldTable.h"
#include "src/core/data/GameEffect.h"

namespace effects {

// Essence for the local hero's resource perks, from the pickup an Alchemist's kill drops.
class GetAlchemistEssenceEffect final : public GameEffect {
 public:
  float value = 1;

  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;

  static constexpr auto Fields() {
    return engine::FieldTable{engine::Opt("value", &GetAlchemistEssenceEffect::value)};
  }
};

}  // namespace effects
