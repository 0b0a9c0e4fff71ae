#pragma once
#include "src/core/events/GlobalEvent.h"

namespace hud {

// The end-of-run statistics panel opens.
struct OpenEndPanelEvent final : core::GlobalEvent<> {};

}  // namespace hud
