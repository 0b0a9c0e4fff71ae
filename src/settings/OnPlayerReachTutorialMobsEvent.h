#pragma once
#include "src/core/events/GlobalEvent.h"

namespace settings {

// The hero entered the tutorial level's mobs trigger (published once).
struct OnPlayerReachTutorialMobsEvent final : core::GlobalEvent<> {};

}  // namespace settings
