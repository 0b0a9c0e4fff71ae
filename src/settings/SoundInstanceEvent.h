#pragma once
#include <string>
#include <utility>

#include "src/core/events/GlobalEvent.h"

namespace core {

// Holders are made by the publisher for one publication; handlers read them during their call only.
struct SoundInstanceEventArgs {
  SoundInstanceEventArgs(std::string soundName_)
      : soundName(std::move(soundName_)) {}
  std::string soundName;
};
struct SoundInstanceEvent final : GlobalEvent<SoundInstanceEventArgs*> {};

}  // namespace core
