/*
 * Loads the bomb bot's blast settings from their JSON file through the data loader.
 */
#include "src/core/data/BombBotSettings.h"

#include "engine/DataAssets.h"

namespace core {

const BombBotSettings& BombBotSettings::Get() { return engine::DataAssets::Load<BombBotSettings>("mobs/BombBotSettings.json"); }

}  // namespace core
