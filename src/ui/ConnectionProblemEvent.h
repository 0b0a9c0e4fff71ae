/*
 * Declares a global event whose payload is a single bool.
 */
#pragma once
#include "src/core/events/GlobalEvent.h"

namespace core {

struct ConnectionProblemEvent final : GlobalEvent<bool> {};

}  // namespace core
