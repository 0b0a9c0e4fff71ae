#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace events {

enum class GameEventType : std::int32_t {
  time_mode = 0, survival_mode = 1, heroic_challenge = 2, unique_chest = 3,
  last_stand = 4, quests_event = 5, last_stand_win_streak = 6, miner_event = 7,
};

// The type an entry's "eventType" names (case as written); none for another name.
std::optional<GameEventType> FindGameEventType(std::string_view name);

}  // namespace events
