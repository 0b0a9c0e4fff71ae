#pragma once
#include "src/core/events/GlobalEvent.h"

namespace player {

// The hero roster is loaded.
struct OnHeroesControllerReadyEvent final : core::GlobalEvent<> {};

}  // namespace player
