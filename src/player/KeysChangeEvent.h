#pragma once
#include "src/core/events/GlobalEvent.h"

namespace core {

// The keys the player holds, after they changed.
struct KeysChangeEvent final : GlobalEvent<int> {};

}  // namespace core
