#pragma once
#include <cstdint>
#include <string>

#include "engine/FieldTable.h"
#include "src/core/data/GameEffect.h"

namespace effects {

// Gives its buff (a named asset of the buff catalogue) to every combatant within spreadRadius of
// the target on the layers of layer, the target itself excepted, with the same source, owner and
// data.
class SpreadBuffEffect final : public GameEffect {
 public:
  float spreadRadius = 0;
  std::string buff;
  std::uint32_t layer = 0;  // layer mask

  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("spreadRadius", &SpreadBuffEffect::spreadRadius),
        engine::Req("buff", &SpreadBuffEffect::buff),
        engine::Opt("layer", &SpreadBuffEffect::layer),
    };
  }
};

}  // namespace effects
