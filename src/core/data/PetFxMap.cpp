/*
 * Loads the table of pet summon effects from its data file.
 */
#include "src/core/data/PetFxMap.h"

#include "engine/DataAssets.h"

namespace core {

const PetFxMap& PetFxMap::Get() { return engine::DataAssets::Load<PetFxMap>("heroes/PetFxMap.json"); }

}  // namespace core
