#pragma once
#include "src/core/events/GlobalEvent.h"

namespace modes {

// This client's hero earned event points in a run (boss rooms, last-stand and time-mode kills).
struct OnPointsGotEvent final : core::GlobalEvent<int> {};
// A kill counted toward an event run's points.
struct OnGameEventMobKilledEvent final : core::GlobalEvent<> {};
// An event run's level timer reached zero.
struct OnTimeOverEvent final : core::GlobalEvent<> {};

}  // namespace modes
