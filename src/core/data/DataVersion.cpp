#include "src/core/data/DataVersion.h"

#include "engine/DataAssets.h"

namespace core {

const DataVersion& DataVersion::Get() { return engine::DataAssets::Load<DataVersion>("core/DataVersion.json"); }

}  // namespace core
