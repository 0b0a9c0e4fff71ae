#include "src/core/data/PortalStonesMap.h"

#include "engine/DataAssets.h"

namespace core {

const PortalStonesMap& PortalStonesMap::Get() {
  return engine::DataAssets::Load<PortalStonesMap>("extras/PortalStonesMap.json");
}

PortalStonesMap PortalStonesMap::FromData(const engine::DataReader& reader) {
  PortalStonesMap map;
  map.hostagePortalMaster = reader.Required<std::string>("hostagePortalMaster");
  map.portalStonePrefab = reader.Required<std::string>("portalStonePrefab");
  map.spawnChance = reader.Optional("spawnChance", map.spawnChance);
  if (map.spawnChance < 0 || map.spawnChance > 1) reader.Fail("spawnChance", "a chance lies between 0 and 1");
  const engine::DataReader list = reader.Child("portalsStonesData");
  for (std::size_t i = 0; i < list.size(); ++i) {
    map.portalsStonesData.push_back(
        {list.At(i).Required<std::string>("portalName"), list.At(i).Required<std::string>("dropInLevel")});
  }
  return map;
}

}  // namespace core
