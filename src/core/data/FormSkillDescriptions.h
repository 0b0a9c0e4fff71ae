#pragma once
#include <cstdint>
#include <string>

#include "engine/Color.h"
#include "engine/FieldTable.h"
#include "src/core/data/DataColor.h"
#include "src/core/data/SkillDescription.h"

namespace skills {

// Effects and buffs are named and templates are template names, as in
// AreaSkillDescriptions.h. A nested description is the name of another entry of the same file,
// looked up through SkillDescriptions when the skill is set up. A material is the colour the
// hero's shapes take, authored as [r, g, b, a] bytes.

// A copy of the hero that draws mobs within agroDistance and bursts at explosionDistance.
class ArcaneCopySkillDescription final : public SkillDescription {
 public:
  std::string GetSkillScriptName() const override { return "ArcaneCopySkill"; }

  float lifeTime = 0;
  float agroDistance = 0;
  std::int32_t damage = 0;
  float addDamageCoef = 0;
  float copyAppearDistance = 0;
  float explosionDistance = 0;
  std::string explosionFx;
  std::string agroFx;
  std::string startSound;
  std::string endSound;
  std::string processSound;
  float endSoundDelay = 0;

  static constexpr auto Fields() {
    using D = ArcaneCopySkillDescription;
    return engine::FieldTable{engine::Opt("lifeTime", &D::lifeTime),
                              engine::Opt("agroDistance", &D::agroDistance),
                              engine::Opt("damage", &D::damage),
                              engine::Opt("addDamageCoef", &D::addDamageCoef),
                              engine::Opt("copyAppearDistance", &D::copyAppearDistance),
                              engine::Opt("explosionDistance", &D::explosionDistance),
                              engine::Opt("explosionFx", &D::explosionFx),
                              engine::Opt("agroFx", &D::agroFx),
                              engine::Opt("startSound", &D::startSound),
                              engine::Opt("endSound", &D::endSound),
                              engine::Opt("processSound", &D::processSound),
                              engine::Opt("endSoundDelay", &D::endSoundDelay)};
  }
};

// The hero turns invisible and leaves an illusion behind; healthPercent is of the hero's hit points.
class IllusionSkillDescription final : public SkillDescription {
 public:
  std::string GetSkillScriptName() const override { return "IllusionSkill"; }

  std::string invisibleSkillDescription;  // an InvisibleSkillDescription
  std::string projectileDescription;  // a CastProjectileSkillDescription
  std::string ilusion;
  std::string castSound;
  float healthPercent = 0.33f;

  static constexpr auto Fields() {
    using D = IllusionSkillDescription;
    return engine::FieldTable{engine::Opt("invisibleSkillDescription", &D::invisibleSkillDescription),
                              engine::Opt("projectileDescription", &D::projectileDescription),
                              engine::Opt("ilusion", &D::ilusion), engine::Opt("castSound", &D::castSound),
                              engine::Opt("healthPercent", &D::healthPercent)};
  }
};

// The hero unseen for duration seconds.
class InvisibleSkillDescription final : public SkillDescription {
 public:
  std::string GetSkillScriptName() const override { return "InvisibleSkill"; }

  std::string increaceSpeedEffect;
  float duration = 2;
  engine::Color inviseMaterial{0.6f, 0.6f, 1.0f, 0.35f};
  std::string invisibleFx;
  std::string invisibleStartFx;

  static constexpr auto Fields() {
    using D = InvisibleSkillDescription;
    return engine::FieldTable{engine::Opt("increaceSpeedEffect", &D::increaceSpeedEffect),
                              engine::Opt("duration", &D::duration), engine::Opt("inviseMaterial", &D::inviseMaterial, core::ReadColor32),
                              engine::Opt("invisibleFx", &D::invisibleFx),
                              engine::Opt("invisibleStartFx", &D::invisibleStartFx)};
  }
};

// The hero turned to stone for duration seconds.
class StoneFormSkillDescription final : public SkillDescription {
 public:
  std::string GetSkillScriptName() const override { return "StoneFormSkill"; }

  float duration = 2;
  engine::Color stoneFormMaterial{0.5f, 0.5f, 0.5f, 1.0f};
  std::string startFx;
  std::string endFx;
  std::string startSound;
  std::string endSound;

  static constexpr auto Fields() {
    using D = StoneFormSkillDescription;
    return engine::FieldTable{engine::Opt("duration", &D::duration), engine::Opt("stoneFormMaterial", &D::stoneFormMaterial, core::ReadColor32),
                              engine::Opt("startFx", &D::startFx), engine::Opt("endFx", &D::endFx),
                              engine::Opt("startSound", &D::startSound), engine::Opt("endSound", &D::endSound)};
  }
};

// The hero flies as a projectile; secondUseSkillBuff marks a pending second use.
class TransformToProjectileSkillDescription final : public SkillDescription {
 public:
  std::string GetSkillScriptName() const override { return "TransformToProjectileSkill"; }

  std::string castProjectileSkillDescription;  // a CastProjectileSkillDescription
  std::string secondUseSkillBuff;

  static constexpr auto Fields() {
    using D = TransformToProjectileSkillDescription;
    return engine::FieldTable{engine::Opt("castProjectileSkillDescription", &D::castProjectileSkillDescription),
                              engine::Opt("secondUseSkillBuff", &D::secondUseSkillBuff)};
  }
};

}  // namespace skills
