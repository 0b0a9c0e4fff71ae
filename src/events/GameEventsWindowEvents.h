#pragma once
#include "src/core/events/GlobalEvent.h"

namespace events {

// The list of game events (trials) was opened from the menu.
struct OnGameEventsButtonClickEvent final : core::GlobalEvent<> {};

}  // namespace events
