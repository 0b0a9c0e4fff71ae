/*
 * A bus event without a payload, so subscribers learn only that it happened.
 */
#pragma once
#include "src/core/events/GlobalEvent.h"

namespace core {

struct HealRunePickupEvent final : GlobalEvent<> {};

}  // namespace core
