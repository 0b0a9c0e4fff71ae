#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "src/core/time/Session.h"

namespace core {

// A short history of when the player plays, on this device only, to find the usual play time.
class PlayerSessions : public engine::Component {
 public:
  static constexpr int minIntervalInMinutes = 5;
  static constexpr int maxIntervalInMinutes = 120;
  static constexpr int intervalStep = 5;
  static constexpr int maxSavedSessions = 10;
  static constexpr int minTimeBetweenSessions = 3;  // minutes
  static constexpr std::string_view SESSIONS = "Sessions";
  static constexpr std::string_view WEEKEND_SESSIONS = "WeekendSessions";
  static constexpr std::string_view START = "Start";
  static constexpr std::string_view END = "End";
  static constexpr std::string_view DATE_FORMAT = "dd.MM.yyyy HH:mm:ss";

  // Once: loads both lists, picks today's kind from the device date, opens the current session.
  void LoadSessions();
  // The stored list; absent, empty or unreadable reads as empty.
  static std::vector<Session> GetSessions(std::string_view sessionsName);
  void CheckAndSetCurrentSession();
  // Today's local time at which to remind: 10 minutes before the busiest window of the history.
  static engine::DateTime GetMostFrequentActiveSessionTime(bool isForWeekEnd);
  static engine::DateTime GetMostFrequentActiveWeekendSessionTime();
  void SaveSessions();

  bool isReady() const { return isReady_; }
  static const Session& currentSession();

  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  struct State;
  static State& Statics();
  std::vector<Session>& TodaysList();
  void CloseAndSave();

  bool isReady_ = false;
};

}  // namespace core
