#pragma once
#include "engine/Time.h"

namespace mobai {

// "Now" for mob tasks and the cooldown variables they compare: the frame's game time in seconds.
struct TaskClock {
  static float Now() { return engine::Time::time(); }
};

}  // namespace mobai
