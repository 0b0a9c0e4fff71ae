/*
 * Loads the lava bot's settings by a path relative to the data folder.
 */
#include "src/core/data/LavaBotSettings.h"

#include "engine/DataAssets.h"

namespace core {

const LavaBotSettings& LavaBotSettings::Get() { return engine::DataAssets::Load<LavaBotSettings>("mobs/LavaBotSettings.json"); }

}  // namespace core
