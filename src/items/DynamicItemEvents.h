/*
 * Declares two global events, one carrying a string, the other a bool.
 */
#pragma once
#include <string>

#include "src/core/events/GlobalEvent.h"

namespace core {

struct OnVendorSummon final : GlobalEvent<std::string> {};
struct TryStealEvent final : GlobalEvent<bool> {};

}  // namespace core
