#pragma once
#include "src/core/data/MutationDescription.h"

namespace player {

// Healing stronger by a fraction, joined to the hero's heal amplification.
class MutationIncreasedMetabolismDescription final : public MutationDescription {
 public:
  float increaseHealingPercent = 0;

  static constexpr auto OwnFields() {
    return engine::FieldTable{
        engine::Opt("increaseHealingPercent", &MutationIncreasedMetabolismDescription::increaseHealingPercent)};
  }
  std::string_view GetMutationScriptName() const override { return "MutationIncreasedMetabolism"; }
};

}  // namespace player
