#pragma once
#include "src/core/events/GlobalEvent.h"

namespace core {

// Holders are made by the publisher for one publication; handlers read them during their call only.
struct ConsolStatusChangedArgs {
  ConsolStatusChangedArgs(bool isConsolActive_)
      : isConsolActive(isConsolActive_) {}
  bool isConsolActive;
};
struct ConsolStatusChanged final : GlobalEvent<ConsolStatusChangedArgs*> {};

struct DungeonEndEventArgs {
  DungeonEndEventArgs(int endVal_)
      : endVal(endVal_) {}
  int endVal;
};
struct DungeonEndEvent final : GlobalEvent<DungeonEndEventArgs*> {};

}  // namespace core
