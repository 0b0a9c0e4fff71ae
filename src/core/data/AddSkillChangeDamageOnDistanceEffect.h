#pragma once
#include <cstdint>
#include <string>

#include "engine/FieldTable.h"
#include "src/core/data/GameEffect.h"

namespace effects {

// Adds one amplifier to the skill in the target's first slot, with its rate and offset as the
// amplifier's data. amplifier is a skills::SkillAmplifiers by number.
class AddSkillChangeDamageOnDistanceEffect final : public GameEffect {
 public:
  std::int32_t amplifier = 0;
  std::string sprite;
  float offset = 0;
  float rate = 0;
  float projDamageCoef = 0;
  float projSpeedCoef = 0;
  float projLifetimeCoef = 0;

  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;
  std::string_view GetSprite() const override { return sprite; }

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("amplifier", &AddSkillChangeDamageOnDistanceEffect::amplifier),
        engine::Opt("sprite", &AddSkillChangeDamageOnDistanceEffect::sprite),
        engine::Opt("offset", &AddSkillChangeDamageOnDistanceEffect::offset),
        engine::Opt("rate", &AddSkillChangeDamageOnDistanceEffect::rate),
        engine::Opt("projDamageCoef", &AddSkillChangeDamageOnDistanceEffect::projDamageCoef),
        engine::Opt("projSpeedCoef", &AddSkillChangeDamageOnDistanceEffect::projSpeedCoef),
        engine::Opt("projLifetimeCoef", &AddSkillChangeDamageOnDistanceEffect::projLifetimeCoef),
    };
  }
};

}  // namespace effects
