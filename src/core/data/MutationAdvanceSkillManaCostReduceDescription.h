#pragma once
#include <cstdint>

#include "src/core/data/MutationDescription.h"

namespace player {

// A perk for the local hero; perkType is a player::PerkType by number.
class MutationAdvanceSkillManaCostReduceDescription final : public MutationDescription {
 public:
  std::uint8_t perkType = 0;
  float perkValue = 0;

  static constexpr auto OwnFields() {
    return engine::FieldTable{
        engine::Opt("perkType", &MutationAdvanceSkillManaCostReduceDescription::perkType),
        engine::Opt("perkValue", &MutationAdvanceSkillManaCostReduceDescription::perkValue),
    };
  }
  std::string_view GetMutationScriptName() const override { return "MutationAdvanceSkillManaCostReduce"; }
};

}  // namespace player
