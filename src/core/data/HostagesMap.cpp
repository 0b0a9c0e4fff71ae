/*
 * Fetches the list of hostage names from its data file.
 */
#include "src/core/data/HostagesMap.h"

#include "engine/DataAssets.h"

namespace core {

const HostagesMap& HostagesMap::Get() { return engine::DataAssets::Load<HostagesMap>("extras/HostagesMap.json"); }

}  // namespace core
