#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "src/core/events/Subscriptions.h"
#include "src/events/GameEventChallengeData.h"
#include "src/events/GameEventData.h"

namespace events {

// The stored pass state of one event, "heroicPass_<eventNumber>", as typed values. A missing or
// empty record reads as these defaults (a new event); a record without "isNewEvent" reads false.
struct HeroicPassData {
  bool isSpecialTicketsOfferBought = false;
  bool isHeroicPassActive = false;
  int points = 0;
  int freeRewardNumber = -1;
  int heroicPassRewardNumber = -1;
  bool isNewEvent = true;
  // Only in the records of win-streak events.
  std::optional<int> winStreakGameState;
  std::optional<int> winStreakCount;
};

// The timed game events of one client: the active and announced events of the events
// configuration, the event the player selected, the points of its runs batched into its pass,
// its pass rewards, the runs reported to the event server and the scored events kept in
// "activeGameEvents" for their rank rewards.
class GameEventsManager {
 public:
  static constexpr int kHeroicPassPoints = 800;
  // A finish the server refuses is sent again this many times with the same score; a server that
  // keeps refusing is not asked without end.
  static constexpr int kFinishResends = 3;

  static GameEventsManager& Get();
  GameEventsManager();

  bool isLoaded() const { return isLoaded_; }
  const std::vector<std::shared_ptr<GameEventData>>& activeEvents() const { return activeEvents_; }
  const std::vector<std::shared_ptr<GameEventData>>& announceEvents() const { return announceEvents_; }
  // The event the player selected last; it may have left the lists since.
  const std::shared_ptr<GameEventChallengeData>& currentEventData() const { return currentEventData_; }
  void SetCurrentEvent(std::shared_ptr<GameEventChallengeData> data) { currentEventData_ = std::move(data); }

  // The first active event with that number, or none.
  std::shared_ptr<GameEventChallengeData> GetEventDataByNumber(int eventNumber) const;
  // Whether any of the trials, the expedition, the heroic challenge or the last stand is unlocked.
  bool IsUnlocked() const;
  // 1.5 when the current event's run is played with a golden ticket, else 1.
  float GetPointsCoef() const;

  // An event run ended (OnGameEventLevelFinishEvent): the score becomes the current event's new
  // points and goes to the event server. Without a current event nothing is sent (logged).
  void OnGameEventLevelFinish(int score);

  // Nothing without a current event.
  void SetHeroicPassActive();
  void AddPoints(int points);
  // The current event's points of the last run; nothing without a current event.
  void AddNewPoints(int points);
  void SetNewPoints(int points);
  // An event run ended without the streak's win: the streak starts again.
  void ResetWinStreak();
  static int GetHeroicPassPoints() { return kHeroicPassPoints; }

  static HeroicPassData GetHeroicPassData(int eventNumber);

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
  std::pair<std::string, std::string> Record(bool isSpecialTicketsOfferBought, bool isHeroicPassActive) const;

  void SendFinish(int resendsLeft);

  bool isLoaded_ = false;
  std::vector<std::shared_ptr<GameEventData>> activeEvents_;
  std::vector<std::shared_ptr<GameEventData>> announceEvents_;
  std::shared_ptr<GameEventChallengeData> currentEventData_;
  int tmpScore_ = 0;
  core::Subscriptions subs_;
};

}  // namespace events
