/*
 * Reads the stored touch layout and turns it into the enum, falling back when the number is out of
 * range.
 */
#include "src/heroes/ControlType.h"

#include <string>

#include "engine/DeviceSettings.h"
#include "engine/Log.h"

namespace heroes {

ControlType StoredControlType() {
  const int stored = engine::DeviceSettings::GetInt("ControlType");
  // flexible must stay the highest enumerator for this check; -1 and 3 are both refused.
  if (stored < 0 || stored > static_cast<int>(ControlType::flexible)) {
    engine::Log::Error("Controls: unknown \"ControlType\" " + std::to_string(stored) + "; the layout is fully flexible");
    return ControlType::fullyFlexible;
  }
  return static_cast<ControlType>(stored);
}

}  // namespace heroes
