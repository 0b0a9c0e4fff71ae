#pragma once
#include "src/core/events/GlobalEvent.h"

namespace events {

// An event run ended with these event points, the win-streak bonus included.
struct OnGameEventLevelFinishEvent final : core::GlobalEvent<int> {};

}  // namespace events
