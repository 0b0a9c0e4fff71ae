#pragma once
#include "src/core/data/MutationDescription.h"

namespace player {

// Every scroll of the run's set the player reads works once more, secondUseTimeDelay seconds later.
class SecondUseScrollMutationDescription final : public MutationDescription {
 public:
  float secondUseTimeDelay = 1;

  static constexpr auto OwnFields() {
    return engine::FieldTable{engine::Opt("secondUseTimeDelay", &SecondUseScrollMutationDescription::secondUseTimeDelay)};
  }
  std::string_view GetMutationScriptName() const override { return "MutationSecondUseScroll"; }
};

}  // namespace player
