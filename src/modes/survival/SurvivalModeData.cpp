#include "src/modes/survival/SurvivalModeData.h"

#include <string>

#include "engine/DataAssets.h"
#include "engine/Log.h"

namespace modes {

const SurvivalModeData& SurvivalModeData::Get() {
  static const SurvivalModeData kDefaults;
  try {
    return engine::DataAssets::Load<SurvivalModeData>("modes/SurvivalModeData.json");
  } catch (const engine::DataError& error) {
    engine::Log::Error(std::string("Survival mode data not read, its defaults are used: ") + error.what());
    return kDefaults;
  }
}

}  // namespace modes
