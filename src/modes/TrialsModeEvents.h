#pragma once
#include "src/core/events/GlobalEvent.h"

namespace modes {

// The trials mode's state is loaded (the roster and the owned items it stands on are ready).
struct OnTrialsLoadedEvent final : core::GlobalEvent<> {};

}  // namespace modes
