#include "src/events/GameEventsManager.h"

#include <string>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/events/GameEventRunEvents.h"
#include "src/events/GameEventServerFinishPlay.h"

namespace events {

GameEventsManager& GameEventsManager::Get() { return engine::Singleton<GameEventsManager>::Get(); }

GameEventsManager::GameEventsManager() {
  subs_.Add<OnGameEventLevelFinishEvent>(this, &GameEventsManager::OnGameEventLevelFinish);
}

void GameEventsManager::OnGameEventLevelFinish(int score) {
  engine::Log::Info("OnGameEventLevelFinish: " + std::to_string(score));
  if (!currentEventData_) {
    engine::Log::Error("OnGameEventLevelFinish without a current event; the score is not sent");
    return;
  }
  tmpScore_ = score;
  currentEventData_->newPoints = score;
  SendFinish(kFinishResends);
}

void GameEventsManager::SendFinish(int resendsLeft) {
  const GameEventChallengeData& event = *currentEventData_;
  GameEventServerFinishPlay(
      nullptr,
      [this, resendsLeft] {
        if (resendsLeft == 0 || !currentEventData_) {
          engine::Log::Error("finishPlayEvent: the event server kept refusing the score " + std::to_string(tmpScore_));
          return;
        }
        SendFinish(resendsLeft - 1);
      },
      event.eventName, event.eventNumber, tmpScore_)
      .Set();
}

void GameEventsManager::SetHeroicPassActive() {
  if (currentEventData_) currentEventData_->isHeroicPassActive = 1;
}

void GameEventsManager::AddPoints(int points) {
  if (currentEventData_) currentEventData_->points += points;
}

void GameEventsManager::AddNewPoints(int points) {
  if (currentEventData_) currentEventData_->newPoints += points;
}

void GameEventsManager::SetNewPoints(int points) {
  if (currentEventData_) currentEventData_->newPoints = points;
}

void GameEventsManager::ResetWinStreak() {
  if (currentEventData_) currentEventData_->winStreakCount = 0;
}

void GameEventsManager::SetSpecialTicketsOfferBought() {
  if (currentEventData_) currentEventData_->isSpecialTicketsOfferBought = 1;
}

std::pair<std::string, std::string> GameEventsManager::Record(int isSpecialTicketsOfferBought,
                                                              int isHeroicPassActive) const {
  const GameEventChallengeData& data = *currentEventData_;
  const std::string key = "heroicPass_" + std::to_string(data.eventNumber);
  engine::Json record = engine::Json::parse(backend::NetworkPrefs::GetString(key), nullptr, false);
  if (!record.is_object()) record = engine::Json::object();
  record["isSpecialTicketsOfferBought"] = isSpecialTicketsOfferBought;
  record["isHeroicPassActive"] = isHeroicPassActive;
  record["points"] = data.points + kHeroicPassPoints;
  record["freeRewardNumber"] = data.freeRewardNumber;
  record["heroicPassRewardNumber"] = data.heroicPassRewardNumber;
  record["isNewEvent"] = data.isNewEvent;
  return {key, record.dump()};
}

std::optional<std::pair<std::string, std::string>> GameEventsManager::GetNewHeroicPassJsonDataForTransaction() const {
  if (!currentEventData_) return std::nullopt;
  return Record(currentEventData_->isSpecialTicketsOfferBought, 1);
}

std::optional<std::pair<std::string, std::string>> GameEventsManager::GetSpecialTicketsOfferJsonDataForTransaction()
    const {
  if (!currentEventData_) return std::nullopt;
  return Record(1, currentEventData_->isHeroicPassActive);
}

}  // namespace events
