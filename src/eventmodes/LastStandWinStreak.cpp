/*
 * Builds the ordinary last-stand record first, then marks it as a win streak and fills in the
 * progress stored under that record's eventNumber.
 */
#include "src/eventmodes/LastStandWinStreak.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "src/eventmodes/LastStandGameEvent.h"
#include "src/events/GameEventsManager.h"
#include "src/events/HeroicPassRecord.h"

namespace eventmodes {

std::shared_ptr<LastStandGameEventData> LastStandWinStreak::AddEvent(const engine::Json& entry) {
  std::shared_ptr<LastStandGameEventData> data = LastStandGameEvent::AddEvent(entry);
  if (!data) return nullptr;
  data->isWinStreak = true;
  data->winStreakCoefs = {{1, 0.5f}, {2, 1.0f}, {3, 1.5f}, {4, 2.0f}};
  data->eventType = events::GameEventType::last_stand_win_streak;
  // Also the server's name of the event, which picks its finish method.
  data->eventName = "tkLastStandWinStreak";
  const events::HeroicPassData pass = events::GameEventsManager::GetHeroicPassData(data->eventNumber);
  // A missing count and a negative one both become 0.
  data->winStreakCount = std::max(pass.winStreakCount.value_or(0), 0);
  const int state = pass.winStreakGameState.value_or(0);
  // The range is checked before the cast, so no number outside the enum gets into the record. A
  // stored 3 is logged and winStreakGameState stays as the base record had it.
  if (state < 0 || state > static_cast<int>(events::WinStreakGameState::win)) {
    engine::Log::Error("Win streak " + std::to_string(data->eventNumber) + ": stored state " + std::to_string(state) +
                       " is none of 0, 1, 2; read as 0");
  } else {
    data->winStreakGameState = static_cast<events::WinStreakGameState>(state);
  }
  return data;
}

}  // namespace eventmodes
