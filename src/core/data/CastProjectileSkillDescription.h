#pragma once
#include <cstdint>
#include <string>

#include "engine/FieldTable.h"
#include "src/core/data/SkillDescription.h"

namespace effects {
class GameEffect;
}

namespace skills {

// The skill description of a projectile skill; weapons fire one.
class CastProjectileSkillDescription : public SkillDescription {
 public:
  std::string GetSkillScriptName() const override { return "CastProjectileSkill"; }

  // Minus half the fan angle, halved as integers.
  std::int32_t GetStartAngle() const { return -(multicastAngle / 2); }
  static float GetStartAngle(float angle) { return angle * -0.5f; }
  // The angle between two neighbouring shots of a fan; 0 for a single shot.
  std::int32_t GetAngleStep() const;
  static float GetAngleStep(std::int32_t count, float angle);
  // damageCoef times the skill power of this client's own hero, truncated.
  std::int32_t GetAddDamage(float localSkillPower) const { return static_cast<std::int32_t>(damageCoef * localSkillPower); }

  std::string projectile;
  std::string castEffect;  // pooled at the hand of every client's copy of the hero, when named
  std::int32_t projectileHitDamage = 30;
  float damageCoef = 1;
  bool castTрreeProjectile = false;
  std::int32_t multicastAngle = 0;
  std::int32_t multicastProjectileCount = 1;
  float critCoef = 2;
  std::string castSound = "projectilePoisonArrowCast";
  // Applied to every target a projectile of the skill hits; none when not authored.
  const effects::GameEffect* hitEffect = nullptr;
  // Brought by a start perk that makes this the hero's skill: an amplifier of it, or an effect on
  // the hero; none when not authored.
  const effects::GameEffect* perkEffect = nullptr;

  void ReadProjectileFields(const engine::DataReader& reader);

  static constexpr auto Fields() {
    using D = CastProjectileSkillDescription;
    return engine::FieldTable{
        engine::Opt("projectile", &D::projectile),
        engine::Opt("castEffect", &D::castEffect),
        engine::Opt("projectileHitDamage", &D::projectileHitDamage),
        engine::Opt("damageCoef", &D::damageCoef),
        engine::Opt("castTрreeProjectile", &D::castTрreeProjectile),
        engine::Opt("multicastAngle", &D::multicastAngle),
        engine::Opt("multicastProjectileCount", &D::multicastProjectileCount),
        engine::Opt("critCoef", &D::critCoef),
        engine::Opt("castSound", &D::castSound),
        engine::Opt("hitEffect", &D::hitEffect, ReadEffect),
        engine::Opt("perkEffect", &D::perkEffect, ReadEffect),
    };
  }

 private:
  static const effects::GameEffect* ReadEffect(const engine::DataReader& value);
};

}  // namespace skills
