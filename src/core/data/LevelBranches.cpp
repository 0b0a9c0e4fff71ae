/*
 * Loads the level map's branches by a path relative to the data folder.
 */
#include "src/core/data/LevelBranches.h"

#include "engine/DataAssets.h"

namespace core {

const LevelBranches& LevelBranches::Get() { return engine::DataAssets::Load<LevelBranches>("levels/LevelBranches.json"); }

}  // namespace core
