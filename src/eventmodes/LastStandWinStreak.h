#pragma once
#include <memory>

#include "engine/Json.h"
#include "src/eventmodes/LastStandGameEventData.h"

namespace eventmodes {

// The win-streak variant of the last stand: the same event, whose wins in a row raise a bonus on
// the points of the next won run.
class LastStandWinStreak {
 public:
  // The record of one "last_stand_win_streak" entry: the last stand's record of the same keys and
  // pass state, with the streak table and the stored streak; nullptr when it cannot be built.
  static std::shared_ptr<LastStandGameEventData> AddEvent(const engine::Json& entry);
};

}  // namespace eventmodes
