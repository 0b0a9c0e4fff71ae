#pragma once
#include <cstdint>

#include "src/core/events/GlobalEvent.h"

namespace dungeon {

// An ore broke; the payload is its point number.
struct OnGoldOreCollectEvent final : core::GlobalEvent<std::int32_t> {};

}  // namespace dungeon
