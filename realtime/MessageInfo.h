#pragma once
#include <cstdint>

namespace realtime {

// Who sent the message being handled, as the server saw it.
struct MessageInfo {
  std::int32_t senderActor = 0;  // 0: the room itself
  double timestamp = 0;          // network time when it was handled
};

}  // namespace realtime
