#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Json.h"
#include "src/core/events/Subscriptions.h"
#include "src/events/FinishPlayQueue.h"
#include "src/events/GameEventChallengeData.h"
#include "src/events/GameEventData.h"
#include "src/events/GameEventsEvents.h"
#include "src/events/HeroicPassRecord.h"
#include "src/events/RemovePropQueue.h"

namespace eventmodes {
struct HeroicChallengeGameEventData;
}

namespace events {

// The timed game events of one client: the active and announced events of the events
// configuration, the event the player selected, the points of its runs batched into its pass,
// its pass rewards, the runs reported to the event server and the scored events kept in
// "activeGameEvents" for their rank rewards. Its waits run on GameEventsRoutines.
class GameEventsManager {
 public:
  static constexpr int kHeroicPassPoints = 800;
  static constexpr float kPointsBatchSeconds = 5.0f;
  static constexpr int kNoReward = 2147483647;

  static GameEventsManager& Get();
  GameEventsManager();

  bool isLoaded() const { return isLoaded_; }
  const std::vector<std::shared_ptr<GameEventData>>& activeEvents() const { return activeEvents_; }
  const std::vector<std::shared_ptr<GameEventData>>& announceEvents() const { return announceEvents_; }
  // The event the player selected last; it may have left the lists since.
  const std::shared_ptr<GameEventChallengeData>& currentEventData() const { return currentEventData_; }
  void SetCurrentEvent(std::shared_ptr<GameEventChallengeData> data) { currentEventData_ = std::move(data); }

  // The events configuration sorted by the UTC clock: ended entries dropped, started ones active,
  // announced ones waiting; publishes OnGameEventManagerReadyEvent. False while the configuration
  // has not arrived (nothing changes then).
  bool LoadEvents();
  // Started announced events move to the active list, ended active ones leave it.
  void UpdateEvents();
  // The record of one entry by its "eventType"; none (logged) for a kind without a reader here.
  static std::shared_ptr<GameEventData> AddEvent(const engine::Json& entry);

  // The first active event with that number, or none.
  std::shared_ptr<GameEventChallengeData> GetEventDataByNumber(int eventNumber) const;
  std::shared_ptr<eventmodes::HeroicChallengeGameEventData> GetHeroicChallengeEventData() const;
  // Whether the expedition, the heroic challenge or the last stand is unlocked.
  bool IsUnlocked() const;
  // The game-events mode's picture and translated name.
  const std::string& modeIcon() const;
  std::string GetModeName() const;
  // 1.5 when the current event's run is played with a golden ticket, else 1.
  float GetPointsCoef() const;

  // An event run ended (OnGameEventLevelFinishEvent): the score becomes the current event's new
  // points and goes to the event server. Without a current event nothing is sent (logged).
  void OnGameEventLevelFinish(int score);
  // The played event enters "activeGameEvents" once (after an accepted score of 1 or more).
  void CheckAndSaveActiveGameEvents(const GameEventChallengeData& played);
  std::vector<FinishedGameEventData> GetFinishedEvents() const;
  static std::string DeleteEventFromActiveAndReturJson(const std::string& eventKey);
  // The pass records of claimed events still to be removed on the server.
  RemovePropQueue& removals() { return removals_; }

  // Each adds to the current event and writes its record; nothing without a current event.
  void AddPoints(int points);
  void SetHeroicPassActive();
  void SetSpecialTicketsOfferBought();
  // The current event's points of the last run; nothing without a current event.
  void AddNewPoints(int points);
  void SetNewPoints(int points);
  // An event run ended without the streak's win: the streak starts again.
  void ResetWinStreak();
  static int GetHeroicPassPoints() { return kHeroicPassPoints; }

  // Of the current event; -1-based numbers as stored, kNoReward past the last tier.
  int GetNextRewardNumber() const;
  int GetNextHeroicPassRewardNumber() const;
  int GetNextRewardPoints() const;
  int GetRewardPrice(int rewardNumber) const;
  // Claims of the current event's tier: granted once, in order, when its points are reached
  // (the paid track only with the pass).
  void ClaimFreeReward(const HeroicPassRewardGet& claim);
  void ClaimPassReward(const HeroicPassRewardGet& claim);

  static HeroicPassData GetHeroicPassData(int eventNumber);
  static void SaveHeroicPassData(const GameEventChallengeData& data);
  static void SetEventAsNotNew(GameEventChallengeData& data);

  // (key, record text) for the purchases: the state as it is, after the pass is bought, after the
  // tickets offer is bought, over the stored record; none without a current event.
  std::optional<std::pair<std::string, std::string>> GetCurrentHeroicPassJsonDataForTransaction() const;
  std::optional<std::pair<std::string, std::string>> GetNewHeroicPassJsonDataForTransaction() const;
  std::optional<std::pair<std::string, std::string>> GetSpecialTicketsOfferJsonDataForTransaction() const;

 private:
  void OnPrefsLoaded();
  void SettleWinStreak();
  void OnSelectButtonClick(const std::shared_ptr<GameEventChallengeData>& data);
  void OnPointsGot(const int& points);
  void EndPointsBatch();
  void OnFinishAccepted(int eventNumber, int score);
  bool Claim(const HeroicPassRewardGet& claim, bool paid);
  std::optional<std::pair<std::string, std::string>> Transaction(const engine::Json& form) const;

  bool isLoaded_ = false;
  std::vector<std::shared_ptr<GameEventData>> activeEvents_;
  std::vector<std::shared_ptr<GameEventData>> announceEvents_;
  std::shared_ptr<GameEventChallengeData> currentEventData_;
  // The pending batch and the event current at its first point.
  int totalPoints_ = 0;
  bool batchRunning_ = false;
  std::shared_ptr<GameEventChallengeData> batchEvent_;
  FinishPlayQueue finishes_;
  RemovePropQueue removals_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  core::Subscriptions subs_;
};

}  // namespace events
