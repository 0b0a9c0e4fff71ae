#pragma once
#include "src/core/data/ProgressReward.h"

namespace core {

// One account level: the experience that completes it and what reaching it grants.
struct AccountProgressData {
  int experience = 0;
  ProgressReward reward;

  static AccountProgressData FromData(const engine::DataReader& reader);
};

}  // namespace core
