#pragma once
#include <string>

#include "src/run/GameModeType.h"

namespace modes {

// A game mode's name and picture as the mode itself presents them where a reward unlocks it.
struct GameModeLook {
  std::string name;
  std::string icon;
};

// Empty for adventure, which presents neither, and for a mode whose presenter is not built.
GameModeLook GetGameModeLook(run::GameModeType mode);

}  // namespace modes
