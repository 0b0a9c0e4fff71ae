#pragma once
#include "src/core/events/GlobalEvent.h"

namespace backend {

// A login got no answer within the server-down wait.
struct ServerDownEvent final : core::GlobalEvent<> {};
// The mobile services layer failed to start.
struct OnEasyMobileInitFail final : core::GlobalEvent<> {};

}  // namespace backend

namespace core {

// These keep the core:: names that the rest of the game reaches them by.
struct LoginEvent final : GlobalEvent<> {};

}  // namespace core
