#pragma once
#include <string>
#include <vector>

namespace engine {
class DataReader;
}

namespace core {

// The portal stones that chests may drop (data/extras/PortalStonesMap.json).
struct PortalStonesMap {
  struct PortalStoneData {
    std::string portalName;
    std::string dropInLevel;  // level definition name
  };

  std::string hostagePortalMaster;  // hostage template name
  std::string portalStonePrefab;    // template name
  float spawnChance = 0.5f;
  std::vector<PortalStoneData> portalsStonesData;

  static const PortalStonesMap& Get();
  static PortalStonesMap FromData(const engine::DataReader& reader);
};

}  // namespace core
