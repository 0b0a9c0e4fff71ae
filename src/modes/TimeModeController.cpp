/*
 * Reads the time mode's unlock and picks mob levels and waves from lists set on the controller
 * beforehand.
 */
#include "src/modes/TimeModeController.h"

#include <algorithm>
#include <cstddef>

#include "engine/Random.h"
#include "src/backend/store/NetworkPrefs.h"

namespace modes {

bool TimeModeController::isUnlock() { return backend::NetworkPrefs::GetInt("IsTimeModeUnlock", 0) == 1; }

int TimeModeController::GetMobsLevel(int spawnCount) const {
  if (mobsAdditionalLevels_.empty()) return 0;
  const std::size_t last = mobsAdditionalLevels_.size() - 1;
  // With levels {0, 2, 5}, a count of 1 gives 2, 7 gives 5 and -3 gives 0; negatives are raised
  // before the unsigned cast.
  return mobsAdditionalLevels_[std::min(static_cast<std::size_t>(std::max(spawnCount, 0)), last)];
}

const core::MobsSpawnList* TimeModeController::GetRandomMobsWave() const {
  if (eventMobsLists_.empty()) return nullptr;
  return eventMobsLists_[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(eventMobsLists_.size())))];
}

}  // namespace modes
