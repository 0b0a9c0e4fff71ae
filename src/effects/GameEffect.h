#pragma once
#include <string>

namespace effects {

// A data-driven effect asset, known by its asset name; effectName is its lock key in the
// level-up effects' store flags.
class GameEffect {
 public:
  std::string name;
  std::string effectName;
};

}  // namespace effects
