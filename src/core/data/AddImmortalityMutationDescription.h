#pragma once
#include "src/core/data/MutationDescription.h"

namespace player {

// A hit after a quiet spell makes the hero immune for immortalTime seconds.
class AddImmortalityMutationDescription final : public MutationDescription {
 public:
  float immortalTime = 2;

  static constexpr auto OwnFields() {
    return engine::FieldTable{engine::Opt("immortalTime", &AddImmortalityMutationDescription::immortalTime)};
  }
  std::string_view GetMutationScriptName() const override { return "MutationAddImmortality"; }
};

}  // namespace player
