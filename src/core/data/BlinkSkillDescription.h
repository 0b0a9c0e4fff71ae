#pragma once
#include <string>

#include "engine/FieldTable.h"
#include "src/core/data/SkillDescription.h"

namespace skills {

// An instant jump of the hero towards where it aims.
class BlinkSkillDescription final : public SkillDescription {
 public:
  std::string GetSkillScriptName() const override { return "BlinkSkill"; }

  float blinkDistanse = 8;
  std::string blinkFx;  // pooled, where the hero leaves
  std::string blinkEndFx;  // pooled, where it arrives

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("blinkDistanse", &BlinkSkillDescription::blinkDistanse),
        engine::Opt("blinkFx", &BlinkSkillDescription::blinkFx),
        engine::Opt("blinkEndFx", &BlinkSkillDescription::blinkEndFx),
    };
  }
};

}  // namespace skills
