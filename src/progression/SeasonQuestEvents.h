#pragma once
#include "src/core/events/GlobalEvent.h"
#include "src/progression/SeasonQuestType.h"

namespace progression {

// Holders are made by the publisher for one publication; handlers read them during their call only.
struct SeasonQuestProgressEventArgs {
  SeasonQuestType type = SeasonQuestType::HeroPowerUp;
  int amount = 0;
};
// Progress toward the active season quests of a type; the season quests count it.
struct SeasonQuestProgressEvent final : core::GlobalEvent<SeasonQuestProgressEventArgs*> {};

}  // namespace progression
