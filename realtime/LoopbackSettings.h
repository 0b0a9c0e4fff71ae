#pragma once
#include <cstdint>

namespace realtime {

// What the in-process network does to traffic, in both directions.
struct LoopbackSettings {
  double delay = 0;         // seconds one way
  double jitter = 0;        // up to this many seconds more, drawn anew every few hundredths of a second
  float unreliableLoss = 0; // chance in [0,1] that an unreliable message is lost
  std::uint32_t seed = 1;
};

}  // namespace realtime
