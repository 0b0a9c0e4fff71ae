#pragma once
#include "src/core/events/GlobalEvent.h"
#include "src/ui/info/InfoWindowType.h"

namespace ui {

// An info button was pressed: the windows of that type show.
struct OnInfoButtonClickEvent final : core::GlobalEvent<InfoWindowType> {};

}  // namespace ui
