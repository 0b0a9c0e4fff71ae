/*
 * Loads the level border settings from their one fixed data path.
 */
#include "src/core/data/MobLevelBorders.h"

#include "engine/DataAssets.h"

namespace core {

const MobLevelBorders& MobLevelBorders::Get() {
  return engine::DataAssets::Load<MobLevelBorders>("mobs/MobLevelBorders.json");
}

}  // namespace core
