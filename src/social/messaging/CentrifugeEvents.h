#pragma once
#include <string>
#include <utility>

#include "src/core/events/GlobalEvent.h"

namespace social {

// A push on the own private channel: (sender's account id, message text).
struct OnCentrifugePrivateMessageGetEvent final : core::GlobalEvent<std::pair<std::string, std::string>> {};
// A token came and the connection has started; the socket may still fail to open.
struct OnConnectToCetrifugeEvent final : core::GlobalEvent<> {};

}  // namespace social
