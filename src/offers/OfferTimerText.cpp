/*
 * Formats an offer's time left as two numbers with translated unit names. The public methods
 * choose which two parts to show, and Two looks up the units and joins the text.
 */
#include "src/offers/OfferTimerText.h"

#include <array>
#include <string>

#include "engine/loc/Localization.h"

namespace offers {

std::string OfferTimerText::Two(int first, std::size_t firstUnit, int second, std::size_t secondUnit,
                                std::string_view separator) {
  // Day, hour, minute and second units; a translation with fewer leaves the rest empty.
  std::array<std::string, 4> units;
  const std::string terms = engine::Localization::Translate("tkTimeFormat");
  std::size_t from = 0;
  for (std::string& unit : units) {
    if (from > terms.size()) break;
    const std::size_t colon = terms.find(':', from);
    unit = terms.substr(from, colon == std::string::npos ? std::string::npos : colon - from);
    // Going past the end marks the last unit as read: "d:h" has length 3, so after "h" from
    // becomes 4, the loop stops and the other two units stay empty.
    from = colon == std::string::npos ? terms.size() + 1 : colon + 1;
  }
  std::string text = std::to_string(first) + units[firstUnit];
  text += separator;
  return text + std::to_string(second) + units[secondUnit];
}

std::string OfferTimerText::Build(engine::TimeSpan left, std::string_view separator, bool secondsInLastHour) {
  if (left.Days() >= 1) return Two(left.Days(), 0, left.Hours(), 1, separator);
  // With the flag, 59 minutes and 30 seconds left show as minutes and seconds; without it, as 0
  // hours and 59 minutes.
  if (secondsInLastHour && left.Hours() < 1) return Two(left.Minutes(), 2, left.Seconds(), 3, separator);
  return Two(left.Hours(), 1, left.Minutes(), 2, separator);
}

std::string OfferTimerText::HoursAndMinutes(engine::TimeSpan left, std::string_view separator) {
  return Two(left.Hours(), 1, left.Minutes(), 2, separator);
}

std::string OfferTimerText::DailySlotsTime(engine::TimeSpan left) {
  std::string text = engine::Localization::Translate("tkDailyDealsSlotsTime");
  engine::Localization::ReplaceAll(text, "[TIME]", " <color=#FEE306FF>" + HoursAndMinutes(left, " "));
  return text;
}

}  // namespace offers
