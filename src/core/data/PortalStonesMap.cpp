/*
 * Loads the portal stone table and checks its drop chance.
 */
#include "src/core/data/PortalStonesMap.h"

#include "engine/DataAssets.h"

namespace core {

const PortalStonesMap& PortalStonesMap::Get() {
  return engine::DataAssets::Load<PortalStonesMap>("extras/PortalStonesMap.json");
}

void PortalStonesMap::AfterRead(const engine::DataReader& reader) const {
  // Both ends are allowed: 0 and 1 pass, 1.2 and -0.1 fail.
  if (spawnChance < 0 || spawnChance > 1) reader.Fail("spawnChance", "a chance lies between 0 and 1");
}

}  // namespace core
