#pragma once
#include "src/core/events/GlobalEvent.h"

namespace ui {

// The ifrit's offers panel has finished appearing; the own hero is held out of play while it is open.
struct OnIfritInteractStartEvent final : core::GlobalEvent<> {};
// That panel has finished hiding.
struct OnIfritInteractEndEvent final : core::GlobalEvent<> {};
// That panel starts opening.
struct OnIfritPanelOpenEvent final : core::GlobalEvent<> {};

}  // namespace ui
