#pragma once
#include <string>

#include "engine/FieldTable.h"
#include "src/core/data/SkillDescription.h"

namespace skills {

// The objects these skills create are template names; the buffs they name are looked up by name.

// A wall of ice in front of the hero, with an aura of its own.
class IceWallSkillDescription final : public SkillDescription {
 public:
  std::string GetSkillScriptName() const override { return "IceWallSkill"; }

  float lifetime = 0;  // seconds; the wall stands at least 1
  float distance = 0;  // how far ahead it stands at most
  std::string wallTemplate;  // networked, with an IceWallController and an AreaEffectController

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("lifetime", &IceWallSkillDescription::lifetime),
        engine::Opt("distance", &IceWallSkillDescription::distance),
        engine::Req("wallTemplate", &IceWallSkillDescription::wallTemplate),
    };
  }
};

// A lingering zone laid at a chosen point.
class VoidZoneSkillDescription final : public SkillDescription {
 public:
  std::string GetSkillScriptName() const override { return "VoidZoneSkill"; }

  std::string voidZone;  // networked, with an AreaEffectController
  std::string buff;  // named in the skill's text only

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("voidZone", &VoidZoneSkillDescription::voidZone),
        engine::Opt("buff", &VoidZoneSkillDescription::buff),
    };
  }
};

// A flask thrown at a chosen point, leaving an area where it lands.
class ThrowAreaEffectSkillDescription final : public SkillDescription {
 public:
  std::string GetSkillScriptName() const override { return "ThrowAreaEffectSkill"; }

  std::string throwProjectile;  // networked, with a ThrowAreaProjectile

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("throwProjectile", &ThrowAreaEffectSkillDescription::throwProjectile),
    };
  }
};

}  // namespace skills
