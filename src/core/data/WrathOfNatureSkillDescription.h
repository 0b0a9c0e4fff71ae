#pragma once
#include <string>

#include "engine/FieldTable.h"
#include "src/core/data/SkillDescription.h"

namespace skills {

// The ultimate that strikes everything in a zone at a chosen point once. Its buffs are named for the
// skill's text only; what the zone does is its AOEEffect's.
class WrathOfNatureSkillDescription final : public SkillDescription {
 public:
  std::string GetSkillScriptName() const override { return "WrathOfNatureSkill"; }

  std::string voidZone;  // networked template carrying an AOEEffect
  std::string sound;  // played at the zone
  std::string stunBuff;
  std::string damageBuff;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("voidZone", &WrathOfNatureSkillDescription::voidZone),
        engine::Opt("sound", &WrathOfNatureSkillDescription::sound),
        engine::Opt("stunBuff", &WrathOfNatureSkillDescription::stunBuff),
        engine::Opt("damageBuff", &WrathOfNatureSkillDescription::damageBuff),
    };
  }
};

}  // namespace skills
