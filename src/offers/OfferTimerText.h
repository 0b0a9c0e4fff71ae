#pragma once
#include <string>
#include <string_view>

#include "engine/DateTime.h"

namespace offers {

// An offer's time left with the units of "tkTimeFormat": days and hours from one whole day left,
// else hours and minutes (with secondsInLastHour, minutes and seconds under an hour), the two parts
// joined by separator.
class OfferTimerText {
 public:
  static std::string Build(engine::TimeSpan left, std::string_view separator, bool secondsInLastHour = false);
};

}  // namespace offers
