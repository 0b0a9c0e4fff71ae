/*
 * Declares the payload-free notice CitadelManager publishes on a kick or departure.
 */
#pragma once
#include "src/core/events/GlobalEvent.h"

namespace core {

struct RemovePlayerFromDontdestroy final : GlobalEvent<> {};

}  // namespace core
