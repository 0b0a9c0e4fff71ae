/*
 * Builds the shop's countdown labels from two translated texts, cutting two of them out of one
 * colon-separated text.
 */
#include "src/shop/CountdownUnits.h"

#include "engine/loc/Localization.h"

namespace shop {

CountdownUnits CountdownUnits::Load() {
  CountdownUnits units;
  const std::string format = engine::Localization::Translate("tkTimeFormat");
  units.days = TimeFormatUnit(format, 0);
  units.hours = TimeFormatUnit(format, 1);
  units.minutes = engine::Localization::Translate("tkMinutes");
  return units;
}

std::string TimeFormatUnit(std::string_view format, int n) {
  std::size_t at = 0;
  for (int i = 0; i < n; ++i) {
    at = format.find(':', at);
    if (at == std::string_view::npos) return {};
    ++at;
  }
  // For "d:h:m" and n = 1, at is 2 and the next colon is at 3, so "h" is returned; the last unit
  // runs to the end.
  return std::string(format.substr(at, format.find(':', at) - at));
}

}  // namespace shop
