/*
 * Fetches the heal drop chances from their data file through DataAssets.
 */
#include "src/core/data/HealSpawnData.h"

#include "engine/DataAssets.h"

namespace core {

const HealSpawnData& HealSpawnData::Get() { return engine::DataAssets::Load<HealSpawnData>("extras/HealSpawnData.json"); }

}  // namespace core
