#include "src/shop/CountdownUnits.h"

#include "engine/loc/Localization.h"

namespace shop {

CountdownUnits CountdownUnits::Load() {
  CountdownUnits units;
  const std::string format = engine::Localization::Translate("tkTimeFormat");
  const std::size_t colon = format.find(':');
  units.days = format.substr(0, colon);
  if (colon != std::string::npos) {
    const std::size_t next = format.find(':', colon + 1);
    units.hours = format.substr(colon + 1, next == std::string::npos ? std::string::npos : next - colon - 1);
  }
  units.minutes = engine::Localization::Translate("tkMinutes");
  return units;
}

}  // namespace shop
