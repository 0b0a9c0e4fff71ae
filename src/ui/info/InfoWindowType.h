#pragma once
#include <cstdint>

namespace ui {

// The feature an info button explains; each info window answers the buttons of its own.
enum class InfoWindowType : std::int32_t {
  BattlePass = 0,
  SpecialEvents = 1,
  Expeditions = 2,
  Heroes = 3,
  ItemUpgrade = 4,
  ProgressPass = 5,
  HeroicChallenge = 6,
  SurvivalChallenge = 7,
  Miner = 8,
};

}  // namespace ui
