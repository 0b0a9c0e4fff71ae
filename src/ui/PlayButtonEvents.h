#pragma once
#include "src/core/events/GlobalEvent.h"

namespace ui {

// The main menu's play button was clicked.
struct OnPlayButtonClickEvent final : core::GlobalEvent<> {};

}  // namespace ui
