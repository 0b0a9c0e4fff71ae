#pragma once
#include "src/core/events/GlobalEvent.h"

namespace backend {

// The tutorial level's third practice step is done (its blocking wall goes).
struct OnShootingTutorCompleteEvent final : core::GlobalEvent<> {};
// The map tip's next button was pressed.
struct OnNextMapTipClickEvent final : core::GlobalEvent<> {};

}  // namespace backend
