#pragma once
#include <chrono>

#include "server/GameServerOptions.h"

namespace server {

// Seconds since the epoch, as stored times are kept, on the server's own clock: the wall clock
// moved by the server's clock shift.
inline double WallSeconds(const GameServerOptions& options) {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count() + options.clockShiftSeconds;
}

}  // namespace server
