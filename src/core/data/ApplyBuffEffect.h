#pragma once
#include <cstdint>
#include <string>

#include "engine/FieldTable.h"
#include "src/core/data/GameEffect.h"

namespace effects {

// Gives its buff to the target, or critHitBuff on a critical hit. Buffs are local: every client
// that applies the effect gives its own copy, for a bot hero the master only. The buffs are named
// assets of the buff catalogue; a name it lacks is logged and gives nothing.
class ApplyBuffEffect final : public GameEffect {
 public:
  std::string buff;
  std::string critHitBuff;
  std::string buffSound;  // played at the target on every client
  float soundDelay = 0.2f;
  std::string sprite;
  // Above 0, the buff is given this amount as its data in place of the hit's (a set heal reads it).
  std::int32_t buffData = 0;

  // data: a projectile's hit record or a boxed bool tells a critical hit.
  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;
  std::string_view GetSprite() const override { return sprite; }

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("buff", &ApplyBuffEffect::buff),
        engine::Opt("critHitBuff", &ApplyBuffEffect::critHitBuff),
        engine::Opt("buffSound", &ApplyBuffEffect::buffSound),
        engine::Opt("soundDelay", &ApplyBuffEffect::soundDelay),
        engine::Opt("sprite", &ApplyBuffEffect::sprite),
        engine::Opt("buffData", &ApplyBuffEffect::buffData),
    };
  }
};

}  // namespace effects
