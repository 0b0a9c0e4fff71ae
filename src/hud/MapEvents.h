#pragma once
#include "src/core/events/GlobalEvent.h"

namespace hud {

// The full map is shown.
struct OnMapOpenEvent final : core::GlobalEvent<> {};
// The full map is closed back to the mini-map.
struct OnMapCloseEvent final : core::GlobalEvent<> {};

}  // namespace hud
