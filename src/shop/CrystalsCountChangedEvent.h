#pragma once
#include "src/core/events/GlobalEvent.h"

namespace shop {

// The crystal total was reloaded; crystal counters redraw.
struct CrystalsCountChangedEvent final : core::GlobalEvent<> {};

}  // namespace shop
