#pragma once
#include <vector>

#include "engine/FieldTable.h"

namespace player {

// The run levels of heroes: the cumulative experience that reaches level 2, 3, 4 and so on, and the
// level at which experience stops.
struct HeroLevels {
  std::vector<int> levelsTable;
  int maxLvl = 12;

  static constexpr auto Fields() {
    return engine::FieldTable{engine::Req("levelsTable", &HeroLevels::levelsTable), engine::Opt("maxLvl", &HeroLevels::maxLvl)};
  }
};

}  // namespace player
