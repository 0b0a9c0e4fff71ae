/*
 * Declares a global event that takes no arguments.
 */
#pragma once
#include "src/core/events/GlobalEvent.h"

namespace core {

struct OnGuildProgressEnd final : GlobalEvent<> {};

}  // namespace core
