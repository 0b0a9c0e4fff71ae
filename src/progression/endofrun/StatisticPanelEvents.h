#pragma once
#include "src/core/events/GlobalEvent.h"

namespace progression {

// The end-of-run statistic panel came up; the run's overlays make way for it.
struct OnStatisticPanelOpenEvent final : core::GlobalEvent<> {};

}  // namespace progression
