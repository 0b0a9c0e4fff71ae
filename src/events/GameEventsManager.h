#pragma once
#include <optional>
#include <string>
#include <utility>

#include "src/core/events/Subscriptions.h"
#include "src/events/GameEventChallengeData.h"

namespace events {

// The game events of one client, as far as the shop's offers and the end of an event run need
// them: the current event, the text of its heroic pass record "heroicPass_<eventNumber>", and the
// run's score sent to the event server. The record builder starts from the stored record, so the
// keys it does not set (the tickets offer's, the win streak's) are kept.
class GameEventsManager {
 public:
  static constexpr int kHeroicPassPoints = 800;
  // A finish the server refuses is sent again this many times with the same score; a server that
  // keeps refusing is not asked without end.
  static constexpr int kFinishResends = 3;

  static GameEventsManager& Get();
  GameEventsManager();

  // An event run ended (OnGameEventLevelFinishEvent): the score becomes the current event's new
  // points and goes to the event server. Without a current event nothing is sent (logged).
  void OnGameEventLevelFinish(int score);

  const std::optional<GameEventChallengeData>& currentEventData() const { return currentEventData_; }
  void SetCurrentEvent(GameEventChallengeData data) { currentEventData_ = std::move(data); }
  // Nothing without a current event.
  void SetHeroicPassActive();
  void AddPoints(int points);
  // The current event's points of the last run; nothing without a current event.
  void AddNewPoints(int points);
  void SetNewPoints(int points);
  // An event run ended without the streak's win: the streak starts again.
  void ResetWinStreak();
  static int GetHeroicPassPoints() { return kHeroicPassPoints; }

  // (key, record text) of the tickets offer bought: the stored record with the offer marked bought
  // and the points raised by the pass's points; none without a current event.
  std::optional<std::pair<std::string, std::string>> GetSpecialTicketsOfferJsonDataForTransaction() const;
  // Nothing without a current event.
  void SetSpecialTicketsOfferBought();
  // (key, record text) of the pass bought: active, points raised by the pass's points; none
  // without a current event.
  std::optional<std::pair<std::string, std::string>> GetNewHeroicPassJsonDataForTransaction() const;

 private:
  // The stored record of the current event with the current values and the given changes.
  std::pair<std::string, std::string> Record(int isSpecialTicketsOfferBought, int isHeroicPassActive) const;

  void SendFinish(int resendsLeft);

  std::optional<GameEventChallengeData> currentEventData_;
  int tmpScore_ = 0;
  core::Subscriptions subs_;
};

}  // namespace events
