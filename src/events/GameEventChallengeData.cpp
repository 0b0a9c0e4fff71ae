/*
 * Picks reward packs and streak bonuses from an event's tables and keeps its shown flag in the
 * device settings.
 */
#include "src/events/GameEventChallengeData.h"

#include <string>

#include "engine/DeviceSettings.h"
#include "engine/loc/Localization.h"

namespace events {

std::string GameEventData::GetEventNameTranslation() const { return engine::Localization::Translate(eventName); }

int RewardPackNumber(const std::vector<GameEventRewardPack>& packs, int rank) {
  if (rank >= 0 && rank <= 2) return rank;
  for (std::size_t i = 3; i < packs.size(); ++i) {
    // minRank is inside the band and maxRank outside: rank 10 is not in 3 to 10 but fits 10 to 20.
    if (packs[i].minRank <= rank && rank < packs[i].maxRank) return static_cast<int>(i);
  }
  return packs.empty() ? 0 : static_cast<int>(packs.size()) - 1;
}

float GameEventChallengeData::GetWinStreakBonusCoef() const {
  if (winStreakCount == 0) return 0.0f;
  auto found = winStreakCoefs.find(winStreakCount);
  // With lengths 1 to 5 in the table, a streak of 7 takes the entry for 5.
  if (found == winStreakCoefs.end()) found = winStreakCoefs.find(static_cast<int>(winStreakCoefs.size()));
  return found == winStreakCoefs.end() ? 0.0f : found->second;
}

bool GameEventChallengeData::IsHeroicPassShowed() const {
  return engine::DeviceSettings::GetInt("HeroicPass_" + std::to_string(eventNumber), 0) == 1;
}

void GameEventChallengeData::SetHeroicPassShowed() const {
  engine::DeviceSettings::SetInt("HeroicPass_" + std::to_string(eventNumber), 1);
}

}  // namespace events
