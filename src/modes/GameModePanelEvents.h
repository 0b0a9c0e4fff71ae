#pragma once
#include "src/core/events/GlobalEvent.h"

namespace modes {

// The game-mode panel closed, by its close button or by a mode chosen in it.
struct OnGameModeCloseClick final : core::GlobalEvent<> {};

}  // namespace modes
