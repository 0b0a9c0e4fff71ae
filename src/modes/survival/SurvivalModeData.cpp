/*
 * Loads the survival asset, with built-in defaults as the fallback, and picks waves and elites
 * from it by name, where an unknown name simply adds nothing.
 */
#include "src/modes/survival/SurvivalModeData.h"

#include <algorithm>
#include <string>

#include "engine/DataAssets.h"
#include "engine/Log.h"

namespace modes {

const SurvivalModeData& SurvivalModeData::Get() {
  // Static because a reference to it is returned and must outlive the call.
  static const SurvivalModeData kDefaults;
  try {
    return engine::DataAssets::Load<SurvivalModeData>("modes/SurvivalModeData.json");
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Survival mode data not read, its defaults are used: ") + error.what());
    return kDefaults;
  }
}

std::vector<dungeon::MobsDataExpedition> SurvivalModeData::GetMobsList(const std::vector<events::SurvivalModeWaveData>& waves) const {
  std::vector<dungeon::MobsDataExpedition> found;
  // The asset's list is the outer loop and sets the order: lists A, B and waves B, A, B give A, B,
  // B.
  for (const TimeModeMobsList& list : mobsWaves) {
    for (const events::SurvivalModeWaveData& wave : waves) {
      if (wave.waveName == list.waveName) found.push_back(list.wave);
    }
  }
  return found;
}

std::vector<TimeModeElite> SurvivalModeData::GetElitesList(const std::vector<std::string>& names) const {
  std::vector<TimeModeElite> found;
  for (const TimeModeElite& elite : elitesList) {
    // A name given twice still adds its elite once, unlike the waves above.
    if (std::find(names.begin(), names.end(), elite.eliteName) != names.end()) found.push_back(elite);
  }
  return found;
}

}  // namespace modes
