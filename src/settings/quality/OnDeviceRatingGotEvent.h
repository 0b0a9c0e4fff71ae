#pragma once
#include "src/core/events/GlobalEvent.h"

namespace settings {

// The device's performance score, published once at start-up.
struct OnDeviceRatingGotEvent final : core::GlobalEvent<float> {};

}  // namespace settings
