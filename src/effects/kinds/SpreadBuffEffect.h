#pragma once
#include <cstdint>

#include "src/core/data/GameEffect.h"

namespace effects {

class BuffBase;

// Gives its buff to every combatant within spreadRadius of the target on the layers of layer,
// the target itself excepted, with the same source, owner and data.
class SpreadBuffEffect final : public GameEffect {
 public:
  float spreadRadius = 0;
  const BuffBase* buff = nullptr;
  std::uint32_t layer = 0;  // layer mask

  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;
};

}  // namespace effects
