#pragma once
#include "src/core/events/GlobalEvent.h"

namespace effects {

// The local hero picked up this much of a perk's resource.
struct OnResourcePickUpEvent final : core::GlobalEvent<float> {};

}  // namespace effects
