#pragma once
#include <string>

#include "engine/FieldTable.h"
#include "engine/animation/AnimationCurve.h"
#include "src/core/data/MobKnockbackData.h"
#include "src/core/data/SkillDescription.h"

namespace skills {

// Buffs are named and templates are template names, as in AreaSkillDescriptions.h.

// A dash of the hero along where it aims.
class ChargeSkillDescription final : public SkillDescription {
 public:
  std::string GetSkillScriptName() const override { return "ChargeSkill"; }

  float distanse = 10;
  float speed = 30;
  std::string fx;

  static constexpr auto Fields() {
    using D = ChargeSkillDescription;
    return engine::FieldTable{engine::Opt("distanse", &D::distanse), engine::Opt("speed", &D::speed), engine::Opt("fx", &D::fx)};
  }
};

// A leap whose height follows yCurve scaled by yCurveIntencity; stunBuff is for what it lands on.
class JumpSkillDescription final : public SkillDescription {
 public:
  std::string GetSkillScriptName() const override { return "JumpSkill"; }

  float distance = 5;
  float speed = 2;
  engine::AnimationCurve yCurve;  // authored as [time, value] keys
  float yCurveIntencity = 0;
  std::string startJumpGo;
  std::string endJumpFx;
  std::string stunBuff;
  std::string sound;

  static constexpr auto Fields() {
    using D = JumpSkillDescription;
    return engine::FieldTable{engine::Opt("distance", &D::distance),
                              engine::Opt("speed", &D::speed),
                              engine::Opt("yCurve", &D::yCurve, core::MobKnockbackData::ReadCurve),
                              engine::Opt("yCurveIntencity", &D::yCurveIntencity),
                              engine::Opt("startJumpGo", &D::startJumpGo),
                              engine::Opt("endJumpFx", &D::endJumpFx),
                              engine::Opt("stunBuff", &D::stunBuff),
                              engine::Opt("sound", &D::sound)};
  }
};

// A mark left behind on the first use; the second takes the hero back to it.
class BlinkToObjectSkillDescription final : public SkillDescription {
 public:
  std::string GetSkillScriptName() const override { return "BlinkToObjectSkill"; }

  std::string teleportObject;
  std::string blinkFx;
  std::string blinkEndFx;
  std::string pickUpFx;
  std::string spawnSound;
  std::string useSound;
  std::string pickUpSound;

  static constexpr auto Fields() {
    using D = BlinkToObjectSkillDescription;
    return engine::FieldTable{engine::Opt("teleportObject", &D::teleportObject),
                              engine::Opt("blinkFx", &D::blinkFx),
                              engine::Opt("blinkEndFx", &D::blinkEndFx),
                              engine::Opt("pickUpFx", &D::pickUpFx),
                              engine::Opt("spawnSound", &D::spawnSound),
                              engine::Opt("useSound", &D::useSound),
                              engine::Opt("pickUpSound", &D::pickUpSound)};
  }
};

}  // namespace skills
