#pragma once
#include <string>
#include <vector>

#include "engine/FieldTable.h"

namespace engine {
class DataReader;
}

namespace core {

// The portal stones that chests may drop (data/extras/PortalStonesMap.json).
struct PortalStonesMap {
  struct PortalStoneData {
    std::string portalName;
    std::string dropInLevel;  // level definition name

    static constexpr auto Fields() {
      return engine::FieldTable{
          engine::Req("portalName", &PortalStoneData::portalName),
          engine::Req("dropInLevel", &PortalStoneData::dropInLevel),
      };
    }
  };

  std::string hostagePortalMaster;  // hostage template name
  std::string portalStonePrefab;    // template name
  float spawnChance = 0.5f;
  std::vector<PortalStoneData> portalsStonesData;

  static const PortalStonesMap& Get();
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("hostagePortalMaster", &PortalStonesMap::hostagePortalMaster),
        engine::Req("portalStonePrefab", &PortalStonesMap::portalStonePrefab),
        engine::Opt("spawnChance", &PortalStonesMap::spawnChance),
        engine::Req("portalsStonesData", &PortalStonesMap::portalsStonesData),
    };
  }
  // Fails the file on values the game cannot use.
  void AfterRead(const engine::DataReader& reader) const;
};

}  // namespace core
