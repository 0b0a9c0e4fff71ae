#pragma once
#include "src/core/events/GlobalEvent.h"
#include "src/run/GameModeType.h"

namespace run {

struct OnNewModeOpenEvent final : core::GlobalEvent<GameModeType> {};
struct OnHardModeUnlockEvent final : core::GlobalEvent<> {};
// Published by the progress pass when a mode reward is taken.
struct OnGameModeUnlockEvent final : core::GlobalEvent<GameModeType> {};
// Published by the game modes when the game-events configuration has been read.
struct OnGameEventsLoadEvent final : core::GlobalEvent<> {};

}  // namespace run
