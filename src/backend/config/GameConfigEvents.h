#pragma once
#include "src/core/events/GlobalEvent.h"

namespace backend {

// The configuration chain finished (again on each later login).
struct OnGameConfigLoadedEvent final : core::GlobalEvent<> {};
// The game is at least the server's minimum version.
struct OnGameVersionCheckedEvent final : core::GlobalEvent<> {};

}  // namespace backend
