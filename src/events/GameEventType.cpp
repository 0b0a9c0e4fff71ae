/*
 * Maps an event type's name to its enum value by position: "last_stand" is at index 4, which is
 * cast to last_stand = 4. The table must therefore keep the enum's order.
 */
#include "src/events/GameEventType.h"

#include <array>

namespace events {

std::optional<GameEventType> FindGameEventType(std::string_view name) {
  static constexpr std::array<std::string_view, 8> kNames{"time_mode",   "survival_mode", "heroic_challenge",
                                                          "unique_chest", "last_stand",   "quests_event",
                                                          "last_stand_win_streak", "miner_event"};
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<GameEventType>(i);
  }
  return std::nullopt;
}

}  // namespace events
