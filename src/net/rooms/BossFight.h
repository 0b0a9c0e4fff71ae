#pragma once
#include <cstdint>

namespace net {

// The tournament's boss fight.
enum class BossFight : std::int32_t { noBoss = 0, lizzardBoss = 1, stoneGolemBoss = 2, hasturBoss = 3 };

}  // namespace net
