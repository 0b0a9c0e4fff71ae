#pragma once
#include <cstdint>
#include <string>

#include "engine/FieldTable.h"
#include "src/core/data/SkillDescription.h"

namespace skills {

// The effects these skills apply are authored by name and looked up when the skill strikes: the
// effect catalogue itself names skills, so the two files cannot resolve each other while loading.

// A strike on every mob inside a cone in front of the hero.
class ConeAttackSkillDescription final : public SkillDescription {
 public:
  std::string GetSkillScriptName() const override { return "ConeAttackSkill"; }

  float coneAngle = 0;  // full opening, degrees
  float distance = 0;
  std::int32_t damage = 0;
  float damageCoef = 0;
  std::string gameEffect;
  std::string fx;  // pooled, at the cone's origin
  std::string soundName;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("coneAngle", &ConeAttackSkillDescription::coneAngle),
        engine::Opt("distance", &ConeAttackSkillDescription::distance),
        engine::Opt("damage", &ConeAttackSkillDescription::damage),
        engine::Opt("damageCoef", &ConeAttackSkillDescription::damageCoef),
        engine::Opt("gameEffect", &ConeAttackSkillDescription::gameEffect),
        engine::Opt("fx", &ConeAttackSkillDescription::fx),
        engine::Opt("soundName", &ConeAttackSkillDescription::soundName),
    };
  }
};

// A blast a few steps ahead of where the hero stood.
class ExplodeSkillDescription final : public SkillDescription {
 public:
  std::string GetSkillScriptName() const override { return "ExplodeSkill"; }

  float explodeRadius = 7;
  std::string explodeEffect;  // deals the blast's damage
  std::string applyingEffect;  // optional second effect
  std::string explodeFx;  // pooled

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("explodeRadius", &ExplodeSkillDescription::explodeRadius),
        engine::Req("explodeEffect", &ExplodeSkillDescription::explodeEffect),
        engine::Opt("applyingEffect", &ExplodeSkillDescription::applyingEffect),
        engine::Opt("explodeFx", &ExplodeSkillDescription::explodeFx),
    };
  }
};

// A nova around the hero that gives its effect to everything on its layers.
class SelfExplosionSkillDescription final : public SkillDescription {
 public:
  std::string GetSkillScriptName() const override { return "SelfExplosionSkill"; }

  float explosionRadius = 7;
  std::string selfExplosionEffect;
  std::string selfExplosionFx;  // pooled, at the hero
  std::uint32_t targetsLayer = 0;  // layer mask

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("explosionRadius", &SelfExplosionSkillDescription::explosionRadius),
        engine::Req("selfExplosionEffect", &SelfExplosionSkillDescription::selfExplosionEffect),
        engine::Opt("selfExplosionFx", &SelfExplosionSkillDescription::selfExplosionFx),
        engine::Req("targetsLayer", &SelfExplosionSkillDescription::targetsLayer),
    };
  }
};

}  // namespace skills
