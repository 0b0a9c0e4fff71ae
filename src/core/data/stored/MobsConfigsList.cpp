/*
 * Fetches the expedition's mob configs from the asset at this path.
 */
#include "src/core/data/stored/MobsConfigsList.h"

#include "engine/DataAssets.h"

namespace core {

const MobsConfigsList& MobsConfigsList::Get() {
  return engine::DataAssets::Load<MobsConfigsList>("mobs/MobsConfigsList.json");
}

}  // namespace core
