#include "src/core/data/DataVersion.h"

#include "engine/DataAssets.h"

namespace core {

const DataVersion& DataVersion::Get() { return engine::DataAssets::Load<DataVersion>("core/DataVersion.json"); }

DataVersion DataVersion::FromData(const engine::DataReader& reader) {
  return DataVersion{reader.Required<std::string>("dataVersion")};
}

}  // namespace core
