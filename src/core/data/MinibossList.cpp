/*
 * Loads the miniboss list by a path relative to the data folder.
 */
#include "src/core/data/MinibossList.h"

#include "engine/DataAssets.h"

namespace core {

const MinibossList& MinibossList::Get() { return engine::DataAssets::Load<MinibossList>("mobs/MinibossList.json"); }

}  // namespace core
