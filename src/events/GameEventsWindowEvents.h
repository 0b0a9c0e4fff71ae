#pragma once
#include "src/core/events/GlobalEvent.h"

namespace events {

// The events list is asked to open; the payload is empty or a boxed int, the x position its
// scrolled line moves to.
struct OnGameEventsButtonClickEvent final : core::GlobalEvent<> {};

}  // namespace events
