#pragma once
#include "src/core/events/GlobalEvent.h"

namespace modes {

// The campaign moved on to the next expedition.
struct OnNewExpeditionEvent final : core::GlobalEvent<> {};
// The progress pass unlocked the expedition mode.
struct OnExpeditionModeUnlockEvent final : core::GlobalEvent<> {};
// The expedition energy grew.
struct OnAddExpeditionEnergyEvent final : core::GlobalEvent<> {};

}  // namespace modes
