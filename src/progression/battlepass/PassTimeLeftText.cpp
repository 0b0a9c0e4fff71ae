/*
 * Formats a remaining time with its one or two largest units.
 */
#include "src/progression/battlepass/PassTimeLeftText.h"

namespace progression {

std::string PassTimeLeftText(engine::TimeSpan left, const shop::CountdownUnits& units) {
  if (left.Days() >= 1) {
    std::string text = std::to_string(left.Days()) + units.days + " ";
    if (left.Hours() > 0) text += std::to_string(left.Hours()) + units.hours;
    return text;
  }
  // Smaller units are cut, not rounded: 1 hour 59 minutes shows 1 hour.
  if (left.Hours() >= 1) return std::to_string(left.Hours()) + units.hours;
  return std::to_string(left.Minutes()) + units.minutes;
}

}  // namespace progression
