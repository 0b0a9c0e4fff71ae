#pragma once
#include "src/core/events/GlobalEvent.h"

namespace backend {

// The player or the loading scene asks for another try at the game server.
struct OnTryDataServerReconnectEvent final : core::GlobalEvent<> {};

}  // namespace backend
