#pragma once
#include "src/core/data/MutationDescription.h"

namespace player {

// Every potion the player drinks works once more, secondUseTimeDelay seconds later.
class SecondUsePotionMutationDescription final : public MutationDescription {
 public:
  float secondUseTimeDelay = 1;

  static constexpr auto OwnFields() {
    return engine::FieldTable{engine::Opt("secondUseTimeDelay", &SecondUsePotionMutationDescription::secondUseTimeDelay)};
  }
  std::string_view GetMutationScriptName() const override { return "MutationSecondUsePotion"; }
};

}  // namespace player
