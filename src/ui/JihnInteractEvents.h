#pragma once
#include "src/core/events/GlobalEvent.h"

namespace ui {

// A Jinn panel (blessing or its twin) is shown.
struct OnJihnInteractStartEvent final : core::GlobalEvent<> {};
// That panel is hidden: the jinn's id, or -1 for the girl's perk panel.
struct OnJihnInteractEndEvent final : core::GlobalEvent<int> {};

}  // namespace ui
