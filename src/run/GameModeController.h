#pragma once
#include "src/run/GameModeType.h"

namespace run {

// The game mode of the current run, one per client.
class GameModeController {
 public:
  static GameModeType gameMode();
  static void set_gameMode(GameModeType mode);
};

}  // namespace run
