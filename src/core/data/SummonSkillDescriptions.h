#pragma once
#include <cstdint>
#include <string>

#include "engine/FieldTable.h"
#include "src/core/data/SkillDescription.h"

namespace skills {

// Effects and buffs are named and templates are template names, as in AreaSkillDescriptions.h.

// An object summoned for lifetime seconds.
class SummonSkillDescription final : public SkillDescription {
 public:
  std::string GetSkillScriptName() const override { return "SummonSkill"; }

  float lifetime = 0;
  std::string summoningObject;
  std::string appearanceObjectFx;
  std::string leaveObjectFx;

  static constexpr auto Fields() {
    using D = SummonSkillDescription;
    return engine::FieldTable{engine::Opt("lifetime", &D::lifetime), engine::Opt("summoningObject", &D::summoningObject),
                              engine::Opt("appearanceObjectFx", &D::appearanceObjectFx),
                              engine::Opt("leaveObjectFx", &D::leaveObjectFx)};
  }
};

// A companion whose damage and hit points grow with the hero's skill power.
class PetControllSkillDescription final : public SkillDescription {
 public:
  std::string GetSkillScriptName() const override { return "PetControllSkill"; }

  std::string petTemplate;
  std::string spawnFx;
  std::int32_t damage = 0;
  float damageSpCoef = 0;
  std::int32_t hp = 0;
  float hpSpCoef = 0;

  static constexpr auto Fields() {
    using D = PetControllSkillDescription;
    return engine::FieldTable{engine::Opt("petTemplate", &D::petTemplate), engine::Opt("spawnFx", &D::spawnFx),
                              engine::Opt("damage", &D::damage),           engine::Opt("damageSpCoef", &D::damageSpCoef),
                              engine::Opt("hp", &D::hp),                   engine::Opt("hpSpCoef", &D::hpSpCoef)};
  }
};

// A buff and a heal for the druid's companions.
class DruidImprovePetsSkillDescription final : public SkillDescription {
 public:
  std::string GetSkillScriptName() const override { return "DruidImprovePetsSkill"; }

  std::string improvePetBuff;
  std::string healEffect;
  std::string fx;

  static constexpr auto Fields() {
    using D = DruidImprovePetsSkillDescription;
    return engine::FieldTable{engine::Opt("improvePetBuff", &D::improvePetBuff), engine::Opt("healEffect", &D::healEffect),
                              engine::Opt("fx", &D::fx)};
  }
};

}  // namespace skills
