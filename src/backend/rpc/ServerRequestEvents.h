#pragma once
#include "src/core/events/GlobalEvent.h"

namespace backend {

// A request ended without an HTTP response; the payload is always 0. Once per such request.
struct OnServerRequestErrorEvent final : core::GlobalEvent<int> {};
// An HTTP response arrived, before its reply is handled.
struct OnServerRequestCompleteEvent final : core::GlobalEvent<> {};
// The first HTTP response after a transport failure, after its reply is handled.
struct OnServerConnectionFixed final : core::GlobalEvent<> {};

}  // namespace backend
