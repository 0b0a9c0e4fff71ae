#pragma once
#include <string>

namespace offers {

// What one chapter pack gives: gold, crystals and chestsCount openings of the named chest.
struct StarterPackReward {
  int gold = 0;
  int crystals = 0;
  std::string chest;
  int chestsCount = 0;
};

}  // namespace offers
