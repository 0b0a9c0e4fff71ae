#pragma once
#include "src/core/events/GlobalEvent.h"

namespace eventmodes {

// The time and survival modes' random hero animation has started.
struct OnRandomHeroAnimationStartEvent final : core::GlobalEvent<> {};
// That animation has finished.
struct OnRandomHeroAnimationFinishEvent final : core::GlobalEvent<> {};

}  // namespace eventmodes
