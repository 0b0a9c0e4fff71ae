/*
 * Carries true when a hub region switch starts, false once connected.
 */
#pragma once
#include "src/core/events/GlobalEvent.h"

namespace core {

struct ServerRegionChangingEvent final : GlobalEvent<bool> {};

}  // namespace core
