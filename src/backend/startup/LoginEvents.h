#pragma once
#include "src/core/events/GlobalEvent.h"

namespace backend {

// The start-up cannot go on: a login got no answer within the server-down wait, or the store
// failed to load too often in a row.
struct ServerDownEvent final : core::GlobalEvent<> {};
// The mobile services layer failed to start.
struct OnEasyMobileInitFail final : core::GlobalEvent<> {};

}  // namespace backend

namespace core {

// These keep the core:: names that the rest of the game reaches them by.
struct LoginEvent final : GlobalEvent<> {};

}  // namespace core
