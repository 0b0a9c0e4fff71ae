#include "src/offers/OfferTimerText.h"

#include <array>

#include "engine/loc/Localization.h"

namespace offers {

std::string OfferTimerText::Build(engine::TimeSpan left, std::string_view separator, bool secondsInLastHour) {
  // Day, hour, minute and second units; a translation with fewer leaves the rest empty.
  std::array<std::string, 4> units;
  const std::string terms = engine::Localization::Translate("tkTimeFormat");
  std::size_t from = 0;
  for (std::string& unit : units) {
    if (from > terms.size()) break;
    const std::size_t colon = terms.find(':', from);
    unit = terms.substr(from, colon == std::string::npos ? std::string::npos : colon - from);
    from = colon == std::string::npos ? terms.size() + 1 : colon + 1;
  }
  const auto two = [&](int first, std::size_t firstUnit, int second, std::size_t secondUnit) {
    std::string text = std::to_string(first) + units[firstUnit];
    text += separator;
    return text + std::to_string(second) + units[secondUnit];
  };
  if (left.Days() >= 1) return two(left.Days(), 0, left.Hours(), 1);
  if (secondsInLastHour && left.Hours() < 1) return two(left.Minutes(), 2, left.Seconds(), 3);
  return two(left.Hours(), 1, left.Minutes(), 2);
}

}  // namespace offers
