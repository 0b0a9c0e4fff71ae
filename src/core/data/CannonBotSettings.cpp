/*
 * Loads the cannon bot's settings from their data file through the asset loader.
 */
#include "src/core/data/CannonBotSettings.h"

#include "engine/DataAssets.h"

namespace core {

const CannonBotSettings& CannonBotSettings::Get() { return engine::DataAssets::Load<CannonBotSettings>("mobs/CannonBotSettings.json"); }

}  // namespace core
