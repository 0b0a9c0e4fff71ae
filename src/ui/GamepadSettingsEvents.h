/*
 * Declares gamepad settings events that carry an int, a bool and nothing.
 */
#pragma once
#include "src/core/events/GlobalEvent.h"

namespace core {

struct GamepadDropdownOptionSelectEvent final : GlobalEvent<int> {};
struct GamepadDropdownShowEvent final : GlobalEvent<bool> {};
struct GamepadSettingsDeactivateCurrentElement final : GlobalEvent<> {};

}  // namespace core
