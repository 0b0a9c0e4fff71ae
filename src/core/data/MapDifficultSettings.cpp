/*
 * Finds a coefficient through its key's position in kKeys, which is also its index in values.
 */
#include "src/core/data/MapDifficultSettings.h"

#include <algorithm>

namespace core {

float MapDifficultSettings::Get(std::string_view key) const {
  const auto it = std::find(kKeys.begin(), kKeys.end(), key);
  return it == kKeys.end() ? 1.0f : values[static_cast<std::size_t>(it - kKeys.begin())];
}

void MapDifficultSettings::Set(std::string_view key, float value) {
  const auto it = std::find(kKeys.begin(), kKeys.end(), key);
  // An unlisted key is ignored, so Get still answers 1 for it.
  if (it != kKeys.end()) values[static_cast<std::size_t>(it - kKeys.begin())] = value;
}

}  // namespace core
