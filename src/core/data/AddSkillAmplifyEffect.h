#pragma once
#include <cstdint>
#include <string>

#include "engine/FieldTable.h"
#include "src/core/data/GameEffect.h"

namespace effects {

// Adds one amplifier to the skill in the target's first slot; a second one of the same kind takes
// nextProjDamageCoef. amplifier is a skills::SkillAmplifiers by number.
class AddSkillAmplifyEffect final : public GameEffect {
 public:
  std::int32_t amplifier = 0;
  std::string sprite;
  float projDamageCoef = 0;
  float nextProjDamageCoef = 0;
  float projSpeedCoef = 0;
  float projLifetimeCoef = 0;
  float amplifierData = 0;

  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;
  std::string_view GetSprite() const override { return sprite; }

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("amplifier", &AddSkillAmplifyEffect::amplifier),
        engine::Opt("sprite", &AddSkillAmplifyEffect::sprite),
        engine::Opt("projDamageCoef", &AddSkillAmplifyEffect::projDamageCoef),
        engine::Opt("nextProjDamageCoef", &AddSkillAmplifyEffect::nextProjDamageCoef),
        engine::Opt("projSpeedCoef", &AddSkillAmplifyEffect::projSpeedCoef),
        engine::Opt("projLifetimeCoef", &AddSkillAmplifyEffect::projLifetimeCoef),
        engine::Opt("amplifierData", &AddSkillAmplifyEffect::amplifierData),
    };
  }
};

}  // namespace effects
