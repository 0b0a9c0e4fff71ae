#pragma once
#include "src/core/events/GlobalEvent.h"

namespace backend {

// Opens the buy-energy panel.
struct OpenBuyEnergyPanelEvent final : core::GlobalEvent<> {};
// The energy shop granted energy; the widget redraws.
struct OnEnergyChangesEvent final : core::GlobalEvent<> {};

}  // namespace backend
