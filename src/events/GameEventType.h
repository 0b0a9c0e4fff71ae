#pragma once
#include <cstdint>

namespace events {

enum class GameEventType : std::int32_t {
  time_mode = 0, survival_mode = 1, heroic_challenge = 2, unique_chest = 3,
  last_stand = 4, quests_event = 5, last_stand_win_streak = 6, miner_event = 7,
};

}  // namespace events
