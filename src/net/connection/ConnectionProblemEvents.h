#pragma once
#include "src/core/events/GlobalEvent.h"

namespace net {

// Published by the run HUD's connection-quality panel: a second of bad connection, and the local
// client found out of the room.
struct OnLocalPlayerConnectionProblem final : core::GlobalEvent<> {};
struct OnLocalPlayerDisconnectEvent final : core::GlobalEvent<> {};

}  // namespace net
