#pragma once
#include <cstdint>

namespace dungeon {

class Hostage;

// What the level build knows of one hostage.
struct HostageState {
  std::int32_t state = 0;  // 1 released, 0 not
  bool isGuildLvlOk = false;

  // Any non-zero value stores 1.
  void SetState(std::int32_t newState);
  // Never goes back to false.
  void UpdateGuildLevelStatus(std::int32_t guildLevelNeed, std::int32_t guildLevel);
};

}  // namespace dungeon
