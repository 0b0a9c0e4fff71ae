#pragma once
#include <string>

#include "src/events/GameEventType.h"

namespace events {

// The current game event's state that the shop's offers read and change.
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
};

}  // namespace events
