#pragma once
#include <functional>
#include <string>

namespace events {

// The end of an event run on the event server: "finishPlayWinStreakEvent" for the win-streak event,
// else "finishPlayEvent", with the session, the event's name, its number as text and the run's
// score as a number; a reply with "code" 0 is a success, anything else a failure.
class GameEventServerFinishPlay {
 public:
  using Handler = std::function<void()>;
  static constexpr const char* kWinStreakEventName = "tkLastStandWinStreak";

  GameEventServerFinishPlay(Handler onSuccess, Handler onFailure, std::string eventName, int eventNumber, int result);

  // Before login nothing is sent and the failure runs at once.
  void Set();

 private:
  Handler onSuccess_;
  Handler onFailure_;
  std::string eventName_;
  int eventNumber_;
  int result_;
};

}  // namespace events
