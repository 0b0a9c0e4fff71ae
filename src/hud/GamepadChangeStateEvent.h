/*
 * Declares a global event type that carries one bool.
 */
#pragma once
#include "src/core/events/GlobalEvent.h"

namespace core {

struct GamepadChangeStateEvent final : GlobalEvent<bool> {};

}  // namespace core
