/*
 * Two global events without arguments, which listeners tell apart by type alone.
 */
#pragma once
#include "src/core/events/GlobalEvent.h"

namespace core {

struct PlayerStartTeleportToCitadelOrLevelEvent final : GlobalEvent<> {};
struct PlayerTeleportEvent final : GlobalEvent<> {};

}  // namespace core
