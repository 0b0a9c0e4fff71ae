#include "src/offers/OfferTimerText.h"

#include <array>

#include "engine/loc/Localization.h"

namespace offers {

std::string OfferTimerText::Build(engine::TimeSpan left, std::string_view separator) {
  // Day, hour and minute units; a translation with fewer leaves the rest empty.
  std::array<std::string, 3> units;
  const std::string terms = engine::Localization::Translate("tkTimeFormat");
  std::size_t from = 0;
  for (std::string& unit : units) {
    if (from > terms.size()) break;
    const std::size_t colon = terms.find(':', from);
    unit = terms.substr(from, colon == std::string::npos ? std::string::npos : colon - from);
    from = colon == std::string::npos ? terms.size() + 1 : colon + 1;
  }
  std::string text;
  if (left.Days() >= 1) {
    text = std::to_string(left.Days()) + units[0];
    text += separator;
    return text + std::to_string(left.Hours()) + units[1];
  }
  text = std::to_string(left.Hours()) + units[1];
  text += separator;
  return text + std::to_string(left.Minutes()) + units[2];
}

}  // namespace offers
