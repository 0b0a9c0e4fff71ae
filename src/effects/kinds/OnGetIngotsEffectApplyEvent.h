#pragma once
#include "src/core/events/GlobalEvent.h"

namespace effects {

// An item-resource pick-up gave this many ingots; the event quests count them.
struct OnGetIngotsEffectApplyEvent final : core::GlobalEvent<int> {};

}  // namespace effects
