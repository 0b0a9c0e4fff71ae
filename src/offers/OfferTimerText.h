#pragma once
#include <cstddef>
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
  // The hours part of the time left (0 to 23, whole days dropped) and its minutes.
  static std::string HoursAndMinutes(engine::TimeSpan left, std::string_view separator);
  // The shop's daily sections: "tkDailyDealsSlotsTime" with the hours and minutes left in colour.
  static std::string DailySlotsTime(engine::TimeSpan left);

 private:
  static std::string Two(int first, std::size_t firstUnit, int second, std::size_t secondUnit,
                         std::string_view separator);
};

}  // namespace offers
