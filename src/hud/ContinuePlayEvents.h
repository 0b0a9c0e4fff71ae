#pragma once
#include "src/core/events/GlobalEvent.h"

namespace hud {

// The continue-play panel's accept: resume the saved run.
struct OnRetryStartGameClickedEvent final : core::GlobalEvent<> {};

}  // namespace hud
