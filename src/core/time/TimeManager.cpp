/*
 * Keeps one clock per process, a server timestamp plus the stopwatch time since it arrived, and
 * derives calendar moments and coloured countdown texts. UtcNow is the base reading; GetUtcNow and
 * GetLocalTime add the day offset to it under different rules, and the day-boundary helpers start
 * from GetLocalTime. SetServerTime and SetDayOffsetReader fill the one State that these readings
 * share. The text methods never read the clock: they take a span from the caller and end in
 * ValueText.
 */
#include "src/core/time/TimeManager.h"

#include <optional>
#include <vector>

#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/loc/Localization.h"
#include "src/core/time/DayOffsetReader.h"
#include "src/core/time/DeviceClock.h"

namespace core {

using engine::DateTime;
using engine::TimeSpan;

struct TimeManager::State {
  DateTime serverTime;
  std::optional<engine::Stopwatch> stopwatch;  // present once the server time is known
  const DayOffsetReader* dayOffset = nullptr;
};

void TimeManager::SetServerTime(std::int64_t unixSeconds) {
  State& state = engine::ClientStatic<State>();
  // The stopwatch doubles as the mark that the time is known. Replacing serverTime while the old
  // stopwatch ran on would count the elapsed time twice.
  if (state.stopwatch) return;
  state.serverTime = DateTime::FromUnixSeconds(unixSeconds);
  engine::Log::Info("serverTime: " + state.serverTime.ToString());
  state.stopwatch = engine::Stopwatch::StartNew();
}

void TimeManager::SetDayOffsetReader(const DayOffsetReader* reader) {
  engine::ClientStatic<State>().dayOffset = reader;
}

DateTime TimeManager::UtcNow() {
  const State& state = engine::ClientStatic<State>();
  // A caller that reads before the anchor is set gets device time, so two readings on either side
  // of SetServerTime may jump forwards or backwards.
  if (!state.stopwatch) return engine::Singleton<DeviceClock>::Get().UtcNow();
  // An anchor of 12:00:00 read 1500 ms later gives 12:00:01.5; the anchor itself is never moved.
  return state.serverTime.AddTicks(state.stopwatch->ElapsedMilliseconds() * TimeSpan::TicksPerMillisecond);
}

DateTime TimeManager::GetUtcNow() {
  const DateTime now = UtcNow();
  const DayOffsetReader* reader = engine::ClientStatic<State>().dayOffset;
  const int days = reader ? reader->GetDays() : 0;
  // Without a reader days is 0, so the first test also guards the pointer. An offset of -1 changes
  // nothing here, while GetLocalTime does apply it.
  if (days >= 1 && reader->ShiftsUtc()) return now.AddDays(days);
  return now;
}

TimeSpan TimeManager::GetLocalTimeOffset() { return engine::Singleton<DeviceClock>::Get().LocalOffset(); }

DateTime TimeManager::GetLocalTime() {
  const DayOffsetReader* reader = engine::ClientStatic<State>().dayOffset;
  const DateTime local = UtcNow().AddDays(reader ? reader->GetDays() : 0) + GetLocalTimeOffset();
  // The sum already holds local hours, so only its ticks are kept and labelled Local; a conversion
  // would add the offset a second time.
  return DateTime(local.Ticks(), engine::DateTimeKind::Local);
}

DateTime TimeManager::GetToday() { return GetLocalTime().Date(); }

DateTime TimeManager::AddDaysToLocalTime(double days) { return GetLocalTime().AddDays(days); }

DateTime TimeManager::Get1AM() {
  const DateTime local = GetLocalTime();
  // At 00:30 this gives today's 01:00, and at 01:00 sharp tomorrow's, so the result is later than
  // the local time it was derived from.
  const DateTime day = local.Hour() == 0 ? local.Date() : local.Date().AddDays(1);
  return day.AddHours(1);
}

DateTime TimeManager::Get6AM() {
  const DateTime local = GetLocalTime();
  // The same rule with the border at six: 05:59 gives today's 06:00 and 06:00 gives tomorrow's.
  const DateTime day = local.Hour() > 5 ? local.Date().AddDays(1) : local.Date();
  return day.AddHours(6);
}

bool TimeManager::IsWeekend(DateTime time) {
  const engine::DayOfWeek day = time.DayOfWeek();
  return day == engine::DayOfWeek::Saturday || day == engine::DayOfWeek::Sunday;
}

DateTime TimeManager::GetDateTimeFromUnixSeconds(std::int64_t val) { return DateTime::FromUnixSeconds(val); }

std::int64_t TimeManager::GetUnixTimeSeconds(DateTime time) { return time.ToUnixSeconds(); }

std::string TimeManager::ValueText(TimeSpan span, TimeStringFormat format) {
  // Day, hour, minute and second units; missing parts read as empty units.
  std::vector<std::string> units;
  // The translation carries the units in one text split by colons: "d:h:m:s" gives four units, and
  // anything after a fourth colon is ignored.
  const std::string terms = engine::Localization::Translate("tkTimeFormat");
  std::size_t from = 0;
  while (units.size() < 4) {
    const std::size_t colon = terms.find(':', from);
    units.push_back(terms.substr(from, colon == std::string::npos ? std::string::npos : colon - from));
    if (colon == std::string::npos) break;
    from = colon + 1;
  }
  // Pads a short translation, so that part can index units 0 to 3 whatever the language supplies.
  units.resize(4);
  const auto part = [&](int value, int unit) { return std::to_string(value) + units[static_cast<std::size_t>(unit)]; };
  const std::string d = part(span.Days(), 0), h = part(span.Hours(), 1), m = part(span.Minutes(), 2),
                    s = part(span.Seconds(), 3);
  // With the units above, 2 days, 3 hours, 4 minutes and 5 seconds read "2d 3h 4m" as DHM. A
  // format without days drops them silently.
  switch (format) {
    case TimeStringFormat::DHMS: return d + " " + h + " " + m + " " + s;
    case TimeStringFormat::DHM: return d + " " + h + " " + m;
    case TimeStringFormat::HM: return h + " " + m;
    case TimeStringFormat::MS: return m + " " + s;
    case TimeStringFormat::S: return s;
    // HMS leaves the switch for the shared return, which also catches a value outside the enum.
    case TimeStringFormat::HMS: break;
  }
  return h + " " + m + " " + s;
}

std::string TimeManager::GetTimeRemainTextColor(TimeSpan timeRemains, std::string_view timeValueColor,
                                                TimeStringFormat timeStringFormat) {
  engine::Color color(1, 1, 1, 1);
  // Sets white again, whatever the failed parse left in color.
  if (!engine::TryParseHtmlString(timeValueColor, color)) color = engine::Color(1, 1, 1, 1);
  return GetTimeRemainTextColor(timeRemains, color, timeStringFormat);
}

std::string TimeManager::GetTimeRemainTextColor(TimeSpan timeRemains, engine::Color timeValueColor,
                                                TimeStringFormat timeStringFormat) {
  return "<color=#" + engine::ToHtmlStringRGB(timeValueColor) + "> " + ValueText(timeRemains, timeStringFormat);
}

std::string TimeManager::GetTimeRemainTextColor(TimeSpan timeRemains, engine::Color timeValueColor) {
  // S stands when no larger unit reaches 1, which includes a zero span. The tests run from the
  // largest unit down, so the first match decides.
  TimeStringFormat format = TimeStringFormat::S;
  if (timeRemains.Days() >= 1) {
    format = TimeStringFormat::DHM;
  } else if (timeRemains.Hours() >= 1) {
    format = TimeStringFormat::HMS;
  } else if (timeRemains.Minutes() >= 1) {
    format = TimeStringFormat::MS;
  }
  return GetTimeRemainTextColor(timeRemains, timeValueColor, format);
}

namespace {
// The ends-in and starts-in texts show only these formats; the others fall back to HMS.
TimeStringFormat CountdownFormat(TimeStringFormat format) {
  switch (format) {
    case TimeStringFormat::DHMS:
    case TimeStringFormat::DHM:
    case TimeStringFormat::HM:
    case TimeStringFormat::MS: return format;
    default: return TimeStringFormat::HMS;
  }
}
}  // namespace

std::string TimeManager::GetEndsInLocalizedTimeText(TimeSpan timeRemains, engine::Color timeTextColor,
                                                    engine::Color timeValueColor, TimeStringFormat timeStringFormat) {
  // The label's colour tag closes before the value's tag opens, which keeps the two colours apart.
  return "<color=#" + engine::ToHtmlStringRGB(timeTextColor) + ">" + engine::Localization::Translate("tkEndsIn") +
         "</color> <color=#" + engine::ToHtmlStringRGB(timeValueColor) + "> " +
         ValueText(timeRemains, CountdownFormat(timeStringFormat));
}

std::string TimeManager::GetStartsInLocalizedTimeText(TimeSpan timeRemains, engine::Color timeColor,
                                                      TimeStringFormat timeStringFormat) {
  return engine::Localization::Translate("tkStartsIn") + " <color=#" + engine::ToHtmlStringRGB(timeColor) + "> " +
         ValueText(timeRemains, CountdownFormat(timeStringFormat));
}

}  // namespace core
