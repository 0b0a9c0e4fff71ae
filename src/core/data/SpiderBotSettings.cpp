/*
 * Loads the spider bot's settings through DataAssets and hands them out by reference.
 */
#include "src/core/data/SpiderBotSettings.h"

#include "engine/DataAssets.h"

namespace core {

const SpiderBotSettings& SpiderBotSettings::Get() {
  return engine::DataAssets::Load<SpiderBotSettings>("mobs/SpiderBotSettings.json");
}

}  // namespace core
