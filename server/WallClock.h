#pragma once
#include <chrono>

#include "server/GameServerOptions.h"

namespace server {

// Seconds since the epoch, as stored times are kept, on the server's own clock: the wall clock
// moved by the server's clock shift.
inline double WallSeconds(const GameServerOptions& options) {
  const double wall = options.wallClock
                          ? options.wallClock()
                          : std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  return wall + options.clockShiftSeconds;
}

}  // namespace server
