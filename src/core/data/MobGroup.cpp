/*
 * Checks a mob group once its fields are read: spawnTime and level may be 0, count starts at 1.
 */
#include "src/core/data/MobGroup.h"

#include "engine/DataAssets.h"

namespace mobs {

void MobGroup::AfterRead(const engine::DataReader& reader) const {
  if (spawnTime < 0) reader.Fail("spawnTime", "a wait is not negative");
  if (count < 1) reader.Fail("count", "a group holds at least one mob");
  if (level < 0) reader.Fail("level", "a mob level is not negative");
}

}  // namespace mobs
