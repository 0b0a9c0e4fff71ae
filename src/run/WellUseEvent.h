/*
 * Announces, without arguments, that the local player used a well.
 */
#pragma once
#include "src/core/events/GlobalEvent.h"

namespace core {

struct WellUseEvent final : GlobalEvent<> {};

}  // namespace core
