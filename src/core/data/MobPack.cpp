/*
 * Checks a scripted pack after reading: a spawnTime of 0 passes, an empty groups list fails.
 */
#include "src/core/data/MobPack.h"

#include "engine/DataAssets.h"

namespace mobs {

void MobPack::AfterRead(const engine::DataReader& reader) const {
  if (spawnTime < 0) reader.Fail("spawnTime", "a wait is not negative");
  if (groups.empty()) reader.Fail("groups", "a pack holds at least one group");
}

}  // namespace mobs
