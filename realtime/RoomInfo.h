#pragma once
#include <cstdint>
#include <string>

#include "engine/Value.h"

namespace realtime {

// A room of the lobby's room list.
struct RoomInfo {
  std::string name;
  bool isOpen = true;
  std::int32_t playerCount = 0;
  std::uint8_t maxPlayers = 0;
  engine::ValueDict customProperties;  // the lobby-visible ones only
};

}  // namespace realtime
