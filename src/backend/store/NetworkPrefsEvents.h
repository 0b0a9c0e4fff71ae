#pragma once
#include <string>

#include "src/core/events/GlobalEvent.h"

namespace backend {

struct OnReauthSuccessEvent final : core::GlobalEvent<> {};
struct OnReauthFailureEvent final : core::GlobalEvent<> {};
// A queued write the server kept rejecting was given up; the payload is its key.
struct OnPropWriteRejectedEvent final : core::GlobalEvent<std::string> {};
// Writes wait for the server: a reply failed or a re-authentication began.
struct OnPropsResendStartEvent final : core::GlobalEvent<> {};
// The server took a write or a new session again.
struct OnPropsResendEndEvent final : core::GlobalEvent<> {};

}  // namespace backend

namespace core {

// These keep the core:: names that the rest of the game reaches them by.
struct LoadPrefsEvent final : GlobalEvent<> {};

}  // namespace core
