#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Value.h"

namespace realtime {

// How a room is created.
struct RoomOptions {
  bool isOpen = true;
  bool isVisible = true;
  std::uint8_t maxPlayers = 0;   // 0: no limit
  std::int32_t playerTtl = 0;    // ms an inactive player keeps its slot; 0: leaving is for good
  std::int32_t emptyRoomTtl = 0; // ms an empty room is kept
  bool cleanupCacheOnLeave = true;  // a player leaving for good takes its objects and cached events along
  engine::ValueDict customRoomProperties;
  std::vector<std::string> customRoomPropertiesForLobby;

  engine::Value ToValue() const;
  // Unknown or mistyped fields keep their defaults.
  static RoomOptions FromValue(const engine::Value& value);
};

}  // namespace realtime
