#pragma once
#include "src/core/events/GlobalEvent.h"

namespace eventmodes {

// The time and survival modes' random hero animation has finished.
struct OnRandomHeroAnimationFinishEvent final : core::GlobalEvent<> {};

}  // namespace eventmodes
