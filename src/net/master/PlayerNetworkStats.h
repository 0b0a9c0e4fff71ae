#pragma once
#include <cstdint>

namespace net {

// One room player's last network report, with its pause mark.
struct PlayerNetworkStats {
  bool isInPause = false;
  double startPauseTime = 0;  // room network time when the current pause began
  std::int16_t ping = 0;      // ms
  std::int16_t fps = 0;       // frames of the sender's last report period
  std::int16_t packetsLost = 0;
  std::int32_t totalPacketsLost = 0;  // running loss score, never below 0
  float grade = 0;
};

}  // namespace net
