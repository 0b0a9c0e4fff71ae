#include "src/events/GameEventChallengeData.h"

namespace events {

float GameEventChallengeData::GetWinStreakBonusCoef() const {
  if (winStreakCount == 0) return 0.0f;
  auto found = winStreakCoefs.find(winStreakCount);
  if (found == winStreakCoefs.end()) found = winStreakCoefs.find(static_cast<int>(winStreakCoefs.size()));
  return found == winStreakCoefs.end() ? 0.0f : found->second;
}

}  // namespace events
