/*
 * Carries the index of a scroll just identified to its subscribers.
 */
#pragma once
#include "src/core/events/GlobalEvent.h"

namespace core {

struct ScrollIdentifyEvent final : GlobalEvent<int> {};

}  // namespace core
