#pragma once
#include "src/core/events/GlobalEvent.h"

namespace core {

// Holders are made by the publisher for one publication; handlers read them during their call only.
struct ChatActiveStateEventArgs {
  ChatActiveStateEventArgs(bool isActive_)
      : isActive(isActive_) {}
  bool isActive;
};
struct ChatActiveStateEvent final : GlobalEvent<ChatActiveStateEventArgs*> {};

}  // namespace core
