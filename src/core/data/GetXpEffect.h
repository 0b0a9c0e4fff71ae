#pragma once

#include "engine/FieldTable.h"
#include "src/core/data/GameEffect.h"

namespace effects {

// Grants experience: a share of the current level's span (at most all of it), or expVal.
class GetXpEffect final : public GameEffect {
 public:
  bool isPercentEffect = true;
  float expPercent = 0;
  int expVal = 0;

  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("isPercentEffect", &GetXpEffect::isPercentEffect),
        engine::Opt("expPercent", &GetXpEffect::expPercent),
        engine::Opt("expVal", &GetXpEffect::expVal),
    };
  }
};

}  // namespace effects
