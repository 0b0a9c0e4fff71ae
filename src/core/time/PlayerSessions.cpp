/*
 * Records play sessions in the device settings and works out the time of day with the most play.
 * LoadSessions comes first: it reads both lists, fixes which one is today's, and resumes the last
 * session or opens a new one. While the game runs the open session stays out of the lists; a pause
 * or quit closes, appends and saves it, and the return from a pause takes it out again. Lists and
 * current session are shared static state, whereas isReady_ belongs to each component.
 */
#include "src/core/time/PlayerSessions.h"

#include <nlohmann/json.hpp>

#include "engine/Context.h"
#include "engine/DeviceSettings.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "src/core/time/DeviceClock.h"
#include "src/core/time/TimeManager.h"

namespace core {

using engine::DateTime;
using engine::TimeSpan;

struct PlayerSessions::State {
  std::vector<Session> sessions;
  std::vector<Session> weekendSessions;
  bool sessionsLoaded = false;
  // Set at load and not updated later, so a run that passes midnight keeps using the list it began
  // with.
  bool isWeekendToday = false;
  Session currentSession;
};

PlayerSessions::State& PlayerSessions::Statics() { return engine::ClientStatic<State>(); }

const Session& PlayerSessions::currentSession() { return Statics().currentSession; }

std::vector<Session>& PlayerSessions::TodaysList() {
  State& s = Statics();
  return s.isWeekendToday ? s.weekendSessions : s.sessions;
}

std::vector<Session> PlayerSessions::GetSessions(std::string_view sessionsName) {
  const std::string text = engine::DeviceSettings::GetString(sessionsName);
  std::vector<Session> out;
  if (text.empty()) return out;
  // With exceptions turned off, malformed text yields a discarded value, which fails the array
  // test below.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_array()) {
    engine::Log::Warning(std::string(sessionsName) + ": unreadable sessions, starting afresh");
    return {};
  }
  for (const auto& item : doc) {
    Session session;
    // The order of the tests matters: a const json object may be indexed only by a key it has, and
    // get<std::string> throws on other types. One bad entry rejects the whole list.
    if (!item.is_object() || !item.contains(START) || !item.contains(END) || !item[START].is_string() ||
        !item[END].is_string() ||
        !DateTime::TryParseExact(item[START].get<std::string>(), DATE_FORMAT, session.Start) ||
        !DateTime::TryParseExact(item[END].get<std::string>(), DATE_FORMAT, session.End)) {
      engine::Log::Warning(std::string(sessionsName) + ": unreadable sessions, starting afresh");
      return {};
    }
    out.push_back(session);
  }
  return out;
}

void PlayerSessions::LoadSessions() {
  if (isReady_) return;
  State& s = Statics();
  if (!s.sessionsLoaded) {
    s.sessions = GetSessions(SESSIONS);
    s.weekendSessions = GetSessions(WEEKEND_SESSIONS);
    s.sessionsLoaded = true;
  }
  // Must precede CheckAndSetCurrentSession, which picks its list by this flag.
  s.isWeekendToday = TimeManager::IsWeekend(engine::Singleton<DeviceClock>::Get().LocalNow());
  CheckAndSetCurrentSession();
  isReady_ = true;
}

void PlayerSessions::CheckAndSetCurrentSession() {
  std::vector<Session>& list = TodaysList();
  const DateTime now = TimeManager::GetLocalTime();
  // A short break continues the old session. If it ended at 14:00, a start at 14:02 resumes it
  // with its original Start; at 14:03 the gap is no longer under three minutes and a new one
  // opens.
  if (!list.empty() && list.back().End > now - TimeSpan::FromMinutes(minTimeBetweenSessions)) {
    Statics().currentSession = list.back();
    // Taken out because CloseAndSave appends it again with a new End; left in, it would be stored
    // twice.
    list.pop_back();
    return;
  }
  Statics().currentSession = Session{now, now};
}

namespace {

// The window of the day (start, length) with the most played time over the history.
struct Window {
  TimeSpan start;
  TimeSpan end;
  TimeSpan total;
};

// Compares times of day only, ignoring the date. A session from 10:00 to 10:07 shares 2 minutes
// with the window 10:05 to 10:10; windows that merely touch share none.
TimeSpan Overlap(const Session& session, TimeSpan windowStart, TimeSpan windowEnd) {
  const TimeSpan start = session.Start.TimeOfDay();
  const TimeSpan end = session.End.TimeOfDay();
  if (!(start < windowEnd && end > windowStart)) return TimeSpan::Zero;
  return std::min(end, windowEnd) - std::max(start, windowStart);
}

// Tries each window length from 5 to 120 minutes, laid end to end from midnight, and keeps the
// highest score. Both comparisons are strict, so ties go to the shorter length and then the
// earlier start. For one session from 10:00 to 10:07, length 5 scores 5 minutes, length 10 scores
// 7 with 10:00 to 10:10, and no longer window beats that.
template <class Score>
Window BestWindow(const std::vector<Session>& history, Score score) {
  Window best{TimeSpan::Zero, TimeSpan::Zero, TimeSpan::Zero};
  for (int length = PlayerSessions::minIntervalInMinutes; length <= PlayerSessions::maxIntervalInMinutes;
       length += PlayerSessions::intervalStep) {
    // One tick below zero, so even a window that scores nothing can become top; best still needs a
    // score above zero.
    Window top{TimeSpan::Zero, TimeSpan::Zero, TimeSpan(-1)};
    for (int k = 0; k * length < 24 * 60; ++k) {
      const TimeSpan start = TimeSpan::FromMinutes(k * length);
      const TimeSpan end = TimeSpan::FromMinutes((k + 1) * length);
      TimeSpan total = TimeSpan::Zero;
      for (const Session& session : history) total += score(session, start, end);
      if (total > top.total) top = Window{start, end, total};
    }
    if (top.total > best.total) best = top;
  }
  return best;
}

}  // namespace

DateTime PlayerSessions::GetMostFrequentActiveSessionTime(bool isForWeekEnd) {
  const State& s = Statics();
  const std::vector<Session>* history = &s.sessions;
  if (isForWeekEnd) {
    // Either kind of day borrows the other's history when its own is empty.
    history = s.weekendSessions.empty() ? &s.sessions : &s.weekendSessions;
  } else if (s.sessions.empty() && !s.weekendSessions.empty()) {
    history = &s.weekendSessions;
  }
  if (history->empty()) return s.currentSession.Start;

  const Window best = BestWindow(*history, Overlap);
  engine::Log::Info("bestInterval: Start: " + best.start.ToString() + "   End: " + best.end.ToString() +
                    "   Count: " + best.total.ToString());
  std::string lines;
  for (const Session& session : *history) {
    lines += "Start: " + session.Start.ToString() + "    End: " + session.End.ToString() + "\n";
  }
  engine::Log::Info(lines);
  // Only the start of the window counts: 10:00 to 10:10 gives 09:50 today.
  return TimeManager::GetToday() + best.start - TimeSpan::FromMinutes(10);
}

// Unlike the query above, this one does not borrow weekday history, and it returns the middle of
// the window: 10:00 to 10:05 gives 10:02:30.
DateTime PlayerSessions::GetMostFrequentActiveWeekendSessionTime() {
  const State& s = Statics();
  if (s.weekendSessions.empty()) return s.currentSession.Start;
  // Scores count sessions: one tick per overlapping session.
  const Window best = BestWindow(s.weekendSessions, [](const Session& session, TimeSpan start, TimeSpan end) {
    return Overlap(session, start, end) > TimeSpan::Zero ? TimeSpan(1) : TimeSpan::Zero;
  });
  return TimeManager::GetToday() + best.start + TimeSpan((best.end - best.start).Ticks() / 2);
}

void PlayerSessions::SaveSessions() {
  std::vector<Session>& list = TodaysList();
  if (list.size() > static_cast<std::size_t>(maxSavedSessions)) {
    // Drops the oldest from the front, since sessions are appended at the back: of 12, the first 2
    // go.
    list.erase(list.begin(), list.end() - maxSavedSessions);
  }
  // The ordered variant writes Start before End, in the order of insertion.
  nlohmann::ordered_json doc = nlohmann::ordered_json::array();
  for (const Session& session : list) {
    nlohmann::ordered_json item;
    item[std::string(START)] = session.Start.ToString(DATE_FORMAT);
    item[std::string(END)] = session.End.ToString(DATE_FORMAT);
    doc.push_back(std::move(item));
  }
  engine::DeviceSettings::SetString(Statics().isWeekendToday ? WEEKEND_SESSIONS : SESSIONS, doc.dump());
}

void PlayerSessions::CloseAndSave() {
  State& s = Statics();
  s.currentSession.End = TimeManager::GetLocalTime();
  TodaysList().push_back(s.currentSession);
  SaveSessions();
}

void PlayerSessions::OnApplicationPause(bool paused) {
  if (!isReady_) return;
  if (paused) {
    CloseAndSave();
    return;
  }
  std::vector<Session>& list = TodaysList();
  if (!list.empty()) list.pop_back();  // the current session appended at the pause goes on
  SaveSessions();
}

void PlayerSessions::OnApplicationQuit() {
  if (isReady_) CloseAndSave();
}

}  // namespace core
