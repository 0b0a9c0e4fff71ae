#pragma once
#include <cstdint>
#include <string>

#include "engine/FieldTable.h"
#include "src/core/data/CastProjectileSkillDescription.h"
#include "src/core/data/SkillDescription.h"

namespace skills {

// The skills here fire network-created projectiles. A nested projectile description is authored by
// its name and looked up when the skill is set up: it is an entry of the same file.

// A timed salvo of arrows, each homing on a random mob of the room.
class ArcaneArrowsSkillDescription final : public SkillDescription {
 public:
  std::string GetSkillScriptName() const override { return "ArcaneArrowsSkill"; }

  std::int32_t arrowsCount = 5;
  float nextArrowDelay = 0.2f;  // seconds
  std::string projectileSkillDescription;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("arrowsCount", &ArcaneArrowsSkillDescription::arrowsCount),
        engine::Opt("nextArrowDelay", &ArcaneArrowsSkillDescription::nextArrowDelay),
        engine::Req("projectileSkillDescription", &ArcaneArrowsSkillDescription::projectileSkillDescription),
    };
  }
};

// The ultimate shot that bounces from mob to mob.
class BounceProjectileSkillDescription final : public SkillDescription {
 public:
  std::string GetSkillScriptName() const override { return "BounceProjectileSkill"; }

  std::string projectileSkillDescription;
  std::int32_t bounceCount = 10;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("projectileSkillDescription", &BounceProjectileSkillDescription::projectileSkillDescription),
        engine::Opt("bounceCount", &BounceProjectileSkillDescription::bounceCount),
    };
  }
};

// A fan of network-created projectiles that the projectile amplifiers change; read as a projectile
// description.
class CastMultiProjectileSkillDescription final : public CastProjectileSkillDescription {
 public:
  std::string GetSkillScriptName() const override { return "CastMultiProjectileSkill"; }
};

// A burst fired one by one towards the pointer.
class MultiCastProjectileSkillDescription final : public SkillDescription {
 public:
  std::string GetSkillScriptName() const override { return "MultiCastProjectileSkill"; }
  // damageCoef times the skill power of this client's own hero, truncated.
  std::int32_t GetAddDamage(float localSkillPower) const { return static_cast<std::int32_t>(damageCoef * localSkillPower); }

  std::string projectile;
  std::int32_t projectileCount = 3;
  std::int32_t projectileHitDamage = 30;
  float timeBetweenFire = 0.33f;  // seconds
  bool canMoveWhileCasting = false;
  std::int32_t secResHitModifer = 1;  // mana back per hit
  float damageCoef = 1;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("projectile", &MultiCastProjectileSkillDescription::projectile),
        engine::Opt("projectileCount", &MultiCastProjectileSkillDescription::projectileCount),
        engine::Opt("projectileHitDamage", &MultiCastProjectileSkillDescription::projectileHitDamage),
        engine::Opt("timeBetweenFire", &MultiCastProjectileSkillDescription::timeBetweenFire),
        engine::Opt("canMoveWhileCasting", &MultiCastProjectileSkillDescription::canMoveWhileCasting),
        engine::Opt("secResHitModifer", &MultiCastProjectileSkillDescription::secResHitModifer),
        engine::Opt("damageCoef", &MultiCastProjectileSkillDescription::damageCoef),
    };
  }
};

// A ball that bursts on impact, hurting what stands around it.
class PlasmaBallSkillDescription final : public SkillDescription {
 public:
  std::string GetSkillScriptName() const override { return "PlasmaBallSkill"; }

  float explosionRadius = 0;
  std::int32_t aoeDamage = 0;
  float aoeDamageCoef = 0;
  std::string projectleSkillDescription;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("explosionRadius", &PlasmaBallSkillDescription::explosionRadius),
        engine::Opt("aoeDamage", &PlasmaBallSkillDescription::aoeDamage),
        engine::Opt("aoeDamageCoef", &PlasmaBallSkillDescription::aoeDamageCoef),
        engine::Req("projectleSkillDescription", &PlasmaBallSkillDescription::projectleSkillDescription),
    };
  }
};

}  // namespace skills
