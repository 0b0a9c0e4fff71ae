#pragma once
#include <cstdint>

#include "src/core/events/GlobalEvent.h"

namespace backend {

// The deed kinds the achievements count.
enum class Achievement : std::int32_t {
  finishRoom = 0,
  reachBoss = 1,
  killMob = 2,
  openItem = 3,
  getSpellBook = 4,
  getHealRune = 5,
  killBoss = 6,
  useRandomTrader = 7,
  guildLevelUp = 8,
  multiplayerGame = 9,
  finishLevel = 10,
};

// data by kind: finishRoom int (rooms finished without damage), reachBoss int (1 to 3), killMob bool
// (one-shot kill), killBoss std::vector<int> {score, boss id, difficulty}, finishLevel std::string
// (the level's name term); empty for the others.
struct UpdateSteamAchievementsEventArgs {
  UpdateSteamAchievementsEventArgs(Achievement achievement_, core::Untyped data_ = {})
      : achievement(achievement_), data(std::move(data_)) {}
  Achievement achievement;
  core::Untyped data;
};
struct UpdateSteamAchievementsEvent final : core::GlobalEvent<UpdateSteamAchievementsEventArgs*> {};

}  // namespace backend
