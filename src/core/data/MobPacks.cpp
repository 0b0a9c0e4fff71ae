/*
 * Checks a pack after reading: a spawnTime of 0 passes, an empty pack list fails.
 */
#include "src/core/data/MobPacks.h"

#include "engine/DataAssets.h"

namespace mobs {

void MobPacks::AfterRead(const engine::DataReader& reader) const {
  if (spawnTime < 0) reader.Fail("spawnTime", "a wait is not negative");
  if (pack.empty()) reader.Fail("pack", "a pack holds at least one group");
}

}  // namespace mobs
