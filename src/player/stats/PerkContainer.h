#pragma once
#include <any>

#include "src/player/stats/PerkType.h"

namespace player {

// One held perk.
struct PerkContainer {
  PerkType perk = PerkType::none;
  float value = 0;
  int perkIndex = 0;
  std::any data;
};

}  // namespace player
