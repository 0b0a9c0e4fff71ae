#pragma once
#include <vector>

#include "engine/FieldTable.h"
#include "src/core/data/GameEffect.h"

namespace effects {

// Gold by world (the hard-mode list in hard mode), less randomIncrement half of the time; half in
// an expedition. Summed on the hero's bar and paid into the wallet after a quiet pause.
class GetGoldEffect final : public GameEffect {
 public:
  std::vector<int> values;
  std::vector<int> hardModeValues;
  int randomIncrement = 5;

  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("values", &GetGoldEffect::values),
        engine::Opt("hardModeValues", &GetGoldEffect::hardModeValues),
        engine::Opt("randomIncrement", &GetGoldEffect::randomIncrement),
    };
  }
};

}  // namespace effects
