/*
 * Loads the mechanic bot's settings by a path relative to the data folder.
 */
#include "src/core/data/MechanicBotSettings.h"

#include "engine/DataAssets.h"

namespace core {

const MechanicBotSettings& MechanicBotSettings::Get() { return engine::DataAssets::Load<MechanicBotSettings>("mobs/MechanicBotSettings.json"); }

}  // namespace core
