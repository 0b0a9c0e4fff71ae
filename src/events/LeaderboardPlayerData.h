#pragma once
#include <string>

namespace events {

// One place of an event's leaderboard as a row shows it.
struct LeaderboardPlayerData {
  int rank = 0;    // 0-based place
  int rating = 0;  // points
  std::string playerName;
  std::string playerIcon;  // the avatar's sprite
  std::string accountID;
};

}  // namespace events
