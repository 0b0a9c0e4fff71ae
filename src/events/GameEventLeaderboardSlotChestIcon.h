#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"

namespace events {

// The chest picture of one reward pack, as the results panel and the leaderboard rows show it.
struct GameEventLeaderboardSlotChestIcon {
  std::string icon;
  engine::Vector2 size{0.0f, 0.0f};
};

// One picture per reward pack, the best first; bigger chests for the better places.
inline const std::vector<GameEventLeaderboardSlotChestIcon>& DefaultRankChestIcons() {
  static const std::vector<GameEventLeaderboardSlotChestIcon> icons{
      {"RankChest1", {96.0f, 96.0f}}, {"RankChest2", {90.0f, 90.0f}}, {"RankChest3", {84.0f, 84.0f}},
      {"RankChest4", {78.0f, 78.0f}}, {"RankChest5", {72.0f, 72.0f}}, {"RankChest6", {66.0f, 66.0f}},
      {"RankChest7", {60.0f, 60.0f}}, {"RankChest8", {60.0f, 60.0f}}};
  return icons;
}

// The icon of a pack index; past the end (or below 0) the last one. The list must not be empty.
inline const GameEventLeaderboardSlotChestIcon& ChestIconAt(const std::vector<GameEventLeaderboardSlotChestIcon>& icons,
                                                            int index) {
  if (index < 0 || index >= static_cast<int>(icons.size())) return icons.back();
  return icons[static_cast<std::size_t>(index)];
}

}  // namespace events
