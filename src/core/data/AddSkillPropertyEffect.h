#pragma once
#include <cstdint>
#include <string>

#include "engine/FieldTable.h"
#include "src/core/data/GameEffect.h"

namespace effects {

// Adds one amplifier to the skill in the target's first slot whose data names the component the
// skill's projectiles carry (propertyScriptName) and its damage; an empty slot takes nothing,
// silently. amplifier is a skills::SkillAmplifiers by number.
class AddSkillPropertyEffect final : public GameEffect {
 public:
  std::int32_t amplifier = 0;
  std::string sprite;
  float projDamageCoef = 0;
  float projSpeedCoef = 0;
  float projLifetimeCoef = 0;
  std::string propertyScriptName;
  std::int32_t damage = 0;

  // The amplifier's data.
  struct Property {
    std::string propertyScriptName;
    std::int32_t damage = 0;
  };

  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override;
  std::string_view GetSprite() const override { return sprite; }

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("amplifier", &AddSkillPropertyEffect::amplifier),
        engine::Opt("sprite", &AddSkillPropertyEffect::sprite),
        engine::Opt("projDamageCoef", &AddSkillPropertyEffect::projDamageCoef),
        engine::Opt("projSpeedCoef", &AddSkillPropertyEffect::projSpeedCoef),
        engine::Opt("projLifetimeCoef", &AddSkillPropertyEffect::projLifetimeCoef),
        engine::Req("propertyScriptName", &AddSkillPropertyEffect::propertyScriptName),
        engine::Opt("damage", &AddSkillPropertyEffect::damage),
    };
  }
};

}  // namespace effects
