#pragma once
#include <string>

namespace player {

// A hero's configuration in the roster's asset.
struct HeroConfig {
  std::string heroName;  // the hero's identity
};

}  // namespace player
