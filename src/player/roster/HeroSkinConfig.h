#pragma once
#include <string>

namespace player {

// One skin of a hero's configuration.
struct HeroSkinConfig {
  std::string skinName;  // the name records and events carry
};

}  // namespace player
