#pragma once
#include "engine/FieldTable.h"
#include "src/core/data/ProgressReward.h"

namespace core {

// One account level: the experience that completes it and what reaching it grants.
struct AccountProgressData {
  int experience = 0;
  ProgressReward reward;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("experience", &AccountProgressData::experience),
        engine::Opt("reward", &AccountProgressData::reward),
    };
  }
  // Fails the file on values the game cannot use.
  void AfterRead(const engine::DataReader& reader) const;
};

}  // namespace core
