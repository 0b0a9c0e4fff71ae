#pragma once
#include <string>

#include "engine/DateTime.h"

namespace ui {

// A time left as days and hours from one whole day, hours and minutes from one hour, else minutes
// alone, with the day, hour and minute units of "tkTimeFormat". It remembers the numbers it last
// gave, so a countdown rebuilds its text only when one of them changes.
class DayHourMinuteCountdown {
 public:
  // The units of the current language; the next Update reports a change.
  void LoadUnits();

  // True when the shown numbers differ from the last ones (or the units were loaded since).
  bool Update(engine::TimeSpan left);
  // The value of the last Update, say "2d 5h", "1h 0m" or "59m", appended to text.
  void AppendValue(std::string& text) const;
  // Seconds to the next look: each second under an hour, else each minute.
  float wait() const { return unit_ == kMinutes ? 1.0f : 60.0f; }

 private:
  enum Unit { kDays, kHours, kMinutes };

  std::string D_, H_, M_;
  int unit_ = -1;
  int first_ = -1;
  int second_ = -1;
};

}  // namespace ui
