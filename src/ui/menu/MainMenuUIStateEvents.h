#pragma once
#include <string>

#include "src/core/events/GlobalEvent.h"

namespace ui {

// The menu is back from a training run; the payload is the screen key to reopen, which the
// screen that owns it recognises.
struct OnTrainingZoneUnloadEvent final : core::GlobalEvent<std::string> {};

}  // namespace ui
