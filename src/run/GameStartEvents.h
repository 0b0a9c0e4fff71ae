#pragma once
#include "src/core/events/GlobalEvent.h"

namespace run {

// A hero or skin window asks to try a hero: the training game.
struct OnTryButtonClickEvent final : core::GlobalEvent<> {};
// A start goes ahead.
struct OnStartLevel final : core::GlobalEvent<> {};
// The party leader has entered the run room; the party controller then commands the members.
struct OnLeaderCreateRoomEvent final : core::GlobalEvent<> {};

}  // namespace run
