#pragma once
#include "src/events/GameEventServerRequest.h"

namespace events {

// Records the score of an event run: "finishPlayWinStreakEvent" for the win-streak event, else
// "finishPlayEvent", with the score as a JSON number after the common parameters.
class GameEventServerFinishPlay final : public GameEventServerVoidRequest {
 public:
  static constexpr const char* kWinStreakEventName = "tkLastStandWinStreak";

  GameEventServerFinishPlay(std::function<void()> onSuccess, Handler onFail, std::string eventName, int eventNumber,
                            int result)
      : GameEventServerRequestOf(std::move(onSuccess), std::move(onFail), std::move(eventName), eventNumber),
        result_(result) {}

  void Set();

 private:
  int result_;
};

}  // namespace events
