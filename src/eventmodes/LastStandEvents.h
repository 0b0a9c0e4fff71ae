#pragma once
#include "src/core/events/GlobalEvent.h"

namespace eventmodes {

// Every player of the last-stand room has said they are ready.
struct OnLastStandPlayersReadyEvent final : core::GlobalEvent<> {};

}  // namespace eventmodes
