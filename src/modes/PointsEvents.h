#pragma once
#include "src/core/events/GlobalEvent.h"

namespace modes {

// This client's hero earned event points in a run (boss rooms, last-stand and time-mode kills).
struct OnPointsGotEvent final : core::GlobalEvent<int> {};

}  // namespace modes
