#pragma once
#include "src/core/events/GlobalEvent.h"

namespace heroes {

// The hero roster is loaded.
struct OnHeroesControllerReadyEvent final : core::GlobalEvent<> {};

}  // namespace heroes
