#pragma once
#include <chrono>

namespace server {

// Seconds since the epoch, as stored times are kept.
inline double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace server
