#pragma once
#include <cstdint>
#include <string>

#include "engine/Value.h"

namespace realtime {

// A player of the current room as this client knows it.
struct RoomPlayer {
  std::int32_t actorNumber = 0;  // given by the server, unique in the room
  std::string nickName;
  std::string userId;
  bool isLocal = false;
  bool isMasterClient = false;
  bool isInactive = false;
  engine::ValueDict customProperties;
};

}  // namespace realtime
