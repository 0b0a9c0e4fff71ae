#pragma once
#include "src/core/events/GlobalEvent.h"

namespace ui {

// Published while the application quits from the exit question, after the room is left.
struct OnGameQuitEvent final : core::GlobalEvent<> {};

}  // namespace ui
