#pragma once
#include <utility>

#include "src/core/events/GlobalEvent.h"

namespace ui {

// The world strip made a world current: its index and whether it is still locked.
struct OnSelectWorldClickEvent final : core::GlobalEvent<std::pair<int, bool>> {};

}  // namespace ui
