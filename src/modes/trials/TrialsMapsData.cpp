/*
 * Loads the authored trials content through the asset store, turning a failed read into a logged
 * null that callers have to check for, and picks the fixed reward of a difficulty.
 */
#include "src/modes/trials/TrialsMapsData.h"

#include <string>

#include "engine/DataAssets.h"
#include "engine/Log.h"

namespace modes {

const TrialsMapsData* TrialsMapsData::Get() {
  try {
    return &engine::DataAssets::Load<TrialsMapsData>("modes/TrialsMaps.json");
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Mode data not read: ") + error.what());
    return nullptr;
  }
}

const TrialsMapRewards& TrialsMapsData::RewardsOf(MapDifficult difficult) const {
  switch (difficult) {
    case MapDifficult::easy: return easyMapRewards;
    case MapDifficult::normal: return normalMapRewards;
    // Hard shares this branch with any value outside the enum.
    default: return hardMapRewards;
  }
}

}  // namespace modes
