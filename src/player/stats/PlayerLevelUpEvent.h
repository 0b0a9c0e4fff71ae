#pragma once
#include "src/core/events/GlobalEvent.h"

namespace core {

// Holders are made by the publisher for one publication; handlers read them during their call only.
struct PlayerLevelUpEventArgs {
  PlayerLevelUpEventArgs(int level_)
      : level(level_) {}
  int level;
};
struct PlayerLevelUpEvent final : GlobalEvent<PlayerLevelUpEventArgs*> {};

}  // namespace core
