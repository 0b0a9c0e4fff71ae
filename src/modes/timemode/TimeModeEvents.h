#pragma once
#include <memory>

#include "src/core/events/GlobalEvent.h"
#include "src/events/GameEvent.h"

namespace engine {
class GameObject;
}

namespace modes {

// The level timer counted a second.
struct OnTimeModeLevelTimerUpdateEvent final : core::GlobalEvent<> {};
// The player continued after the time ran out: the clock is set to the continue's time.
struct OnAddTimeEvent final : core::GlobalEvent<> {};
// An elite of the time mode stands: its object.
struct OnTimeModeEliteSpawnEvent final : core::GlobalEvent<engine::GameObject*> {};
// The time mode was unlocked.
struct OnTimeModeUnlockEvent final : core::GlobalEvent<> {};
// A time-mode button's countdown reached its event's end: the events are read again.
struct OnTimeModeTimerEndEvent final : core::GlobalEvent<> {};
// A time-mode button's info button: its event.
struct OnTimeModeInfoButtonClickEvent final : core::GlobalEvent<std::shared_ptr<events::TimeModeEventData>> {};

}  // namespace modes
