#pragma once
#include "src/core/events/GlobalEvent.h"

namespace ui {

// Time to ask for a store rating.
struct OnRateUsReadyEvent final : core::GlobalEvent<> {};
struct OnRateNowClickAvent final : core::GlobalEvent<> {};
struct OnRateLaterClickEvent final : core::GlobalEvent<> {};

}  // namespace ui
