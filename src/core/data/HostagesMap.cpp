#include "src/core/data/HostagesMap.h"

#include "engine/DataAssets.h"

namespace core {

const HostagesMap& HostagesMap::Get() { return engine::DataAssets::Load<HostagesMap>("extras/HostagesMap.json"); }

HostagesMap HostagesMap::FromData(const engine::DataReader& reader) {
  return HostagesMap{reader.List<std::string>("hostages")};
}

}  // namespace core
