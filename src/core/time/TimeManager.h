#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/DateTime.h"
#include "src/core/time/TimeStringFormat.h"

namespace core {

class DayOffsetReader;

// The game's one clock: anchored once per process to the server's time, then advanced by a
// monotonic stopwatch, so moving the device clock changes nothing. Main thread only.
class TimeManager {
 public:
  // Only the first call has effect.
  static void SetServerTime(std::int64_t unixSeconds);
  // The reader lives as long as the client; nullptr removes it.
  static void SetDayOffsetReader(const DayOffsetReader* reader);
  // The device's UTC clock until the server time is known.
  static engine::DateTime UtcNow();
  // UtcNow shifted by the developer days when they are at least 1 and a developer panel exists.
  static engine::DateTime GetUtcNow();
  static engine::TimeSpan GetLocalTimeOffset();
  // UtcNow + developer days (always) + the local offset.
  static engine::DateTime GetLocalTime();
  static engine::DateTime GetToday();
  static engine::DateTime AddDaysToLocalTime(double days);
  static engine::DateTime Get1AM();
  static engine::DateTime Get6AM();
  static bool IsWeekend(engine::DateTime time);
  static engine::DateTime GetDateTimeFromUnixSeconds(std::int64_t val);
  static std::int64_t GetUnixTimeSeconds(engine::DateTime time);

  // An unreadable colour text gives opaque white.
  static std::string GetTimeRemainTextColor(engine::TimeSpan timeRemains, std::string_view timeValueColor,
                                            TimeStringFormat timeStringFormat);
  static std::string GetTimeRemainTextColor(engine::TimeSpan timeRemains, engine::Color timeValueColor,
                                            TimeStringFormat timeStringFormat);
  // The format follows the span: DHM from a day, HMS from an hour, MS from a minute, else S.
  static std::string GetTimeRemainTextColor(engine::TimeSpan timeRemains, engine::Color timeValueColor);
  static std::string GetEndsInLocalizedTimeText(engine::TimeSpan timeRemains, engine::Color timeTextColor,
                                                engine::Color timeValueColor, TimeStringFormat timeStringFormat);
  static std::string GetStartsInLocalizedTimeText(engine::TimeSpan timeRemains, engine::Color timeColor,
                                                  TimeStringFormat timeStringFormat);

 private:
  struct State;
  static std::string ValueText(engine::TimeSpan span, TimeStringFormat format);
};

}  // namespace core
