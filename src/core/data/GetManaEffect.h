#pragma once
#include "engine/FieldTable.h"
#include "src/core/data/GameEffect.h"

namespace effects {

// Refills the owner's mana by manaVal when the target is a mob: a hit that feeds its caster.
class GetManaEffect final : public GameEffect {
 public:
  int manaVal = 0;

  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;

  static constexpr auto Fields() { return engine::FieldTable{engine::Req("manaVal", &GetManaEffect::manaVal)}; }
};

}  // namespace effects
