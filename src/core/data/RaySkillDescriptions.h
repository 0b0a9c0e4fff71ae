#pragma once
#include <cstdint>
#include <string>

#include "engine/FieldTable.h"
#include "src/core/data/SkillDescription.h"

namespace skills {

// Effects are named and templates are template names, as in AreaSkillDescriptions.h.

// A ray that leaps from target to target within rayDistance.
class ChainCastSkillDescription final : public SkillDescription {
 public:
  std::string GetSkillScriptName() const override { return "ChainCastSkill"; }

  float rayDistance = 5;
  std::string ray;
  std::string hitEffect;
  std::string gamepadTarget;

  static constexpr auto Fields() {
    using D = ChainCastSkillDescription;
    return engine::FieldTable{engine::Opt("rayDistance", &D::rayDistance), engine::Opt("ray", &D::ray),
                              engine::Opt("hitEffect", &D::hitEffect), engine::Opt("gamepadTarget", &D::gamepadTarget)};
  }
};

// A channelled ray (for castDuration) hurting what it touches every damageTickTime.
class PowerRaySkillDescription final : public SkillDescription {
 public:
  std::string GetSkillScriptName() const override { return "PowerRaySkill"; }

  // damageCoef times the local hero's skill power, truncated; 0 without a local hero.
  std::int32_t GetAddDamage() const;

  std::string rayFx;
  std::string ray;
  std::string hitEffect;
  std::int32_t rayDamage = 30;
  float damageTickTime = 2;
  float damageCoef = 1;
  float playerSpeedMult = 0;
  float playerRotateMult = 0;

  static constexpr auto Fields() {
    using D = PowerRaySkillDescription;
    return engine::FieldTable{engine::Opt("rayFx", &D::rayFx),
                              engine::Opt("ray", &D::ray),
                              engine::Opt("hitEffect", &D::hitEffect),
                              engine::Opt("rayDamage", &D::rayDamage),
                              engine::Opt("damageTickTime", &D::damageTickTime),
                              engine::Opt("damageCoef", &D::damageCoef),
                              engine::Opt("playerSpeedMult", &D::playerSpeedMult),
                              engine::Opt("playerRotateMult", &D::playerRotateMult)};
  }
};

// A ray that strikes after rayDamageDelay and stuns around its end.
class StunRaySkillDescription final : public SkillDescription {
 public:
  std::string GetSkillScriptName() const override { return "StunRaySkill"; }

  std::string hitEffect;
  std::string stunRay;
  std::string stunRayGamepadTarget;
  std::int32_t damage = 30;
  float damageCoef = 1;
  float rayDamageDelay = 0;
  float rayStuningRadius = 0;

  static constexpr auto Fields() {
    using D = StunRaySkillDescription;
    return engine::FieldTable{engine::Opt("hitEffect", &D::hitEffect),
                              engine::Opt("stunRay", &D::stunRay),
                              engine::Opt("stunRayGamepadTarget", &D::stunRayGamepadTarget),
                              engine::Opt("damage", &D::damage),
                              engine::Opt("damageCoef", &D::damageCoef),
                              engine::Opt("rayDamageDelay", &D::rayDamageDelay),
                              engine::Opt("rayStuningRadius", &D::rayStuningRadius)};
  }
};

}  // namespace skills
