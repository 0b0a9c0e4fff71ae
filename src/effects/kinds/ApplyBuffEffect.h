#pragma once
#include <string>

#include "src/core/data/GameEffect.h"

namespace effects {

class BuffBase;

// Gives its buff to the target, or critHitBuff on a critical hit. Buffs are local: every client
// that applies the effect gives its own copy, for a bot hero the master only.
class ApplyBuffEffect final : public GameEffect {
 public:
  const BuffBase* buff = nullptr;
  const BuffBase* critHitBuff = nullptr;
  std::string buffSound;  // played at the target on every client
  float soundDelay = 0.2f;
  std::string sprite;

  // data: a projectile's hit record or a boxed bool tells a critical hit.
  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;
  std::string_view GetSprite() const override { return sprite; }
};

}  // namespace effects
