#pragma once
#include <cstdint>
#include <string>

#include "engine/FieldTable.h"
#include "src/core/data/SkillDescription.h"

namespace skills {

// Effects are named and looked up when they strike, as AreaSkillDescriptions.h explains; objects
// are template names. gamepadTarget is the aim marker the authored data carries for a pad's aim.

// A networked bomb laid at a point: it ticks for lifeTime and then blasts what is near it.
class BombSkillDescription final : public SkillDescription {
 public:
  std::string GetSkillScriptName() const override { return "BombSkill"; }

  float lifeTime = 30;  // seconds of ticking
  float explodeRadius = 5;
  float detonateRadius = 2;
  std::int32_t damage = 0;
  float damageCoef = 0;
  std::string effect;  // given to each object the blast finds, optional
  std::string fx;  // pooled blast visual
  std::string detonateSound;
  std::string bomb;  // networked, carries a Bomb
  std::string gamepadTarget;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("lifeTime", &BombSkillDescription::lifeTime),
        engine::Opt("explodeRadius", &BombSkillDescription::explodeRadius),
        engine::Opt("detonateRadius", &BombSkillDescription::detonateRadius),
        engine::Opt("damage", &BombSkillDescription::damage),
        engine::Opt("damageCoef", &BombSkillDescription::damageCoef),
        engine::Opt("effect", &BombSkillDescription::effect),
        engine::Opt("fx", &BombSkillDescription::fx),
        engine::Opt("detonateSound", &BombSkillDescription::detonateSound),
        engine::Req("bomb", &BombSkillDescription::bomb),
        engine::Opt("gamepadTarget", &BombSkillDescription::gamepadTarget),
    };
  }
};

// An ultimate that strikes every mob around a point; the master deals its damage.
class LightningStrikeSkillDescription final : public SkillDescription {
 public:
  std::string GetSkillScriptName() const override { return "LightningStrikeSkill"; }

  std::string lightningEffect;  // given to each mob struck, optional
  std::string strikeFx;  // networked, at the point
  std::string gamepadTarget;
  std::int32_t damageStrike = 30;
  float explodeRadius = 7;
  float damageCoef = 1;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("lightningEffect", &LightningStrikeSkillDescription::lightningEffect),
        engine::Opt("strikeFx", &LightningStrikeSkillDescription::strikeFx),
        engine::Opt("gamepadTarget", &LightningStrikeSkillDescription::gamepadTarget),
        engine::Opt("damageStrike", &LightningStrikeSkillDescription::damageStrike),
        engine::Opt("explodeRadius", &LightningStrikeSkillDescription::explodeRadius),
        engine::Opt("damageCoef", &LightningStrikeSkillDescription::damageCoef),
    };
  }
};

}  // namespace skills
