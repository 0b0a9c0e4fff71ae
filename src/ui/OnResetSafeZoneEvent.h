#pragma once
#include "src/core/events/GlobalEvent.h"

namespace ui {

// The developer panel reset the safe zone; pinned elements fit it again.
struct OnResetSafeZoneEvent final : core::GlobalEvent<> {};

}  // namespace ui
