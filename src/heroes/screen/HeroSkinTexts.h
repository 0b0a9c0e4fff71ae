#pragma once
#include <string>

#include "src/player/roster/HeroSkinConfig.h"

namespace heroes {

// What a skin of that quality brings, as the skin windows list it under "tkSkinIncludes".
class HeroSkinTexts {
 public:
  static std::string Includes(player::HeroSkinQuality quality);
};

}  // namespace heroes
