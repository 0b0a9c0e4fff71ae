/*
 * Declares a signal with no typed payload, published and subscribed through its class.
 */
#pragma once
#include "src/core/events/GlobalEvent.h"

namespace core {

struct LoginNetPrefsReadyEvent final : GlobalEvent<> {};

}  // namespace core
