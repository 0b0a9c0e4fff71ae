#pragma once
#include <cstdint>

namespace progression {

// A progress pass entry: notReached, its task is open and not the next to do; canGet, done but an
// earlier reward is uncollected; current, the reward to collect now; next, the first open task
// after a collected reward; done, collected.
enum class LevelRewardState : std::int32_t { notReached = 0, canGet = 1, current = 2, next = 3, done = 4 };

}  // namespace progression
