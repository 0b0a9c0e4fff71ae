#pragma once
#include <map>
#include <string>

#include "src/events/GameEventType.h"

namespace events {

enum class WinStreakGameState : int { none = 0, launched = 1, win = 2 };

// The current game event's state that the shop's offers and the end of an event run read and change.
struct GameEventChallengeData {
  std::string eventName;
  GameEventType eventType = GameEventType::heroic_challenge;
  int eventNumber = 0;
  int points = 0;
  int isHeroicPassActive = 0;
  int isSpecialTicketsOfferBought = 0;
  int freeRewardNumber = 0;
  int heroicPassRewardNumber = 0;
  int isNewEvent = 0;
  int maxPointsOnMap = 0;  // the cap of event points per run
  int newPoints = 0;       // points of the last run, to animate
  bool isWinStreak = false;
  int winStreakCount = 0;
  std::map<int, float> winStreakCoefs;  // bonus coefficient by streak length
  WinStreakGameState winStreakGameState = WinStreakGameState::none;

  // 0 without a streak; a length the table lacks takes the entry keyed by the table's size.
  float GetWinStreakBonusCoef() const;
};

}  // namespace events
