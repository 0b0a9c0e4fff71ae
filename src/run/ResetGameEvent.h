/*
 * A global event without arguments, which listeners know by its type.
 */
#pragma once
#include "src/core/events/GlobalEvent.h"

namespace core {

struct ResetGameEvent final : GlobalEvent<> {};

}  // namespace core
