#pragma once
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "src/core/data/ItemEnums.h"
#include "src/events/GameEventType.h"

namespace events {

// A timed event as the events configuration gives it; the kinds derive from it. Dates are the
// start (00:00) of their configured day, compared with the server-anchored UTC clock.
struct GameEventData {
  virtual ~GameEventData() = default;

  GameEventType eventType = GameEventType::heroic_challenge;
  engine::DateTime startDate = engine::DateTime::MinValue;
  engine::DateTime endDate = engine::DateTime::MinValue;
  engine::DateTime announcementDate = engine::DateTime::MinValue;
  std::string eventName;  // a term; also the event's name on the server
  int eventNumber = 0;

  std::string GetEventNameTranslation() const;
};

// Every mobsKills kills give tokensCount points.
struct PointsForMobs {
  int mobsKills = 0;
  int tokensCount = 0;
};

// The reward of one band of final ranks [minRank, maxRank), counted from 0 for the best player.
struct GameEventRewardPack {
  int minRank = 0;
  int maxRank = 0;
  int gold = 0;
  int crystals = 0;
  core::ItemQuality itemQuality = core::ItemQuality::none;  // none: no item
  int heroCopies = 0;
  int ingots = 0;
};

// An event read back from "activeGameEvents" once it has ended.
struct FinishedGameEventData {
  std::string networkPrefsKey;  // "heroicPass_<eventNumber>"
  std::string eventName;
  int eventNumber = 0;
  std::vector<GameEventRewardPack> rewardsPacks;
};

}  // namespace events
