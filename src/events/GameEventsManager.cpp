#include "src/events/GameEventsManager.h"

#include <optional>
#include <string>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/events/GameEventRunEvents.h"
#include "src/events/GameEventServerFinishPlay.h"
#include "src/modes/ExpeditionController.h"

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

// The trials mode keeps no unlock flag yet; the heroic challenge and the last stand keep theirs in the store.
bool GameEventsManager::IsUnlocked() const {
  return modes::ExpeditionController::isUnlock() || backend::NetworkPrefs::GetInt("HeroicChallengeUnlocked", 0) == 1 ||
         backend::NetworkPrefs::GetInt("SurvivalChallengeUnlocked", 0) == 1;
}

void GameEventsManager::SetHeroicPassActive() {
  if (currentEventData_) currentEventData_->isHeroicPassActive = true;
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
  if (currentEventData_) currentEventData_->isSpecialTicketsOfferBought = true;
}

std::pair<std::string, std::string> GameEventsManager::Record(bool isSpecialTicketsOfferBought,
                                                              bool isHeroicPassActive) const {
  const GameEventChallengeData& data = *currentEventData_;
  const std::string key = "heroicPass_" + std::to_string(data.eventNumber);
  engine::Json record = engine::Json::parse(backend::NetworkPrefs::GetString(key), nullptr, false);
  if (!record.is_object()) record = engine::Json::object();
  record["isSpecialTicketsOfferBought"] = isSpecialTicketsOfferBought ? 1 : 0;
  record["isHeroicPassActive"] = isHeroicPassActive ? 1 : 0;
  record["points"] = data.points + kHeroicPassPoints;
  record["freeRewardNumber"] = data.freeRewardNumber;
  record["heroicPassRewardNumber"] = data.heroicPassRewardNumber;
  record["isNewEvent"] = data.isNewEvent ? 1 : 0;
  return {key, record.dump()};
}

std::optional<std::pair<std::string, std::string>> GameEventsManager::GetNewHeroicPassJsonDataForTransaction() const {
  if (!currentEventData_) return std::nullopt;
  return Record(currentEventData_->isSpecialTicketsOfferBought, true);
}

std::optional<std::pair<std::string, std::string>> GameEventsManager::GetSpecialTicketsOfferJsonDataForTransaction()
    const {
  if (!currentEventData_) return std::nullopt;
  return Record(true, currentEventData_->isHeroicPassActive);
}

}  // namespace events

namespace events {

HeroicPassData GameEventsManager::GetHeroicPassData(int eventNumber) {
  HeroicPassData data;
  const std::string text = backend::NetworkPrefs::GetString("heroicPass_" + std::to_string(eventNumber));
  if (text.empty()) return data;
  const engine::Json record = engine::Json::parse(text, nullptr, false);
  if (!record.is_object()) {
    engine::Log::Error("heroicPass_" + std::to_string(eventNumber) + " is no JSON object; read as a new event");
    return data;
  }
  const auto number = [&](const char* key) -> std::optional<int> {
    const auto found = record.find(key);
    if (found == record.end() || !found->is_number_integer()) return std::nullopt;
    return found->get<int>();
  };
  const auto flag = [&](const char* key) { return number(key) == 1; };
  data.isSpecialTicketsOfferBought = flag("isSpecialTicketsOfferBought");
  data.isHeroicPassActive = flag("isHeroicPassActive");
  data.points = number("points").value_or(0);
  data.freeRewardNumber = number("freeRewardNumber").value_or(-1);
  data.heroicPassRewardNumber = number("heroicPassRewardNumber").value_or(-1);
  data.isNewEvent = flag("isNewEvent");
  data.winStreakGameState = number("winStreakGameState");
  data.winStreakCount = number("winStreakCount");
  return data;
}

}  // namespace events
