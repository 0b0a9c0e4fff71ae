#pragma once
#include "src/core/events/GlobalEvent.h"

namespace ui {

// A Jinn panel (blessing or its twin) is shown.
struct OnJihnInteractStartEvent final : core::GlobalEvent<> {};
// That panel is hidden; the payload is a boxed integer.
struct OnJihnInteractEndEvent final : core::GlobalEvent<> {};

}  // namespace ui
