#pragma once
#include <string>

#include "engine/DateTime.h"

namespace events {

// A unique-chest game event: its menu artwork and when it ends (UTC).
struct GameEventChestData {
  std::string mainMenuBg;
  std::string animatedBg;
  engine::DateTime endTime;

  // Against the game clock; negative once the event is over.
  engine::TimeSpan GetTimeLeft() const;
};

}  // namespace events
