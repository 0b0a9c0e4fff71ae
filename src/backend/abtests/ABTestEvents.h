#pragma once
#include "src/core/events/GlobalEvent.h"

namespace backend {

// The A/B variants are settled for this process.
struct OnABTestsReadyEvent final : core::GlobalEvent<> {};

}  // namespace backend
