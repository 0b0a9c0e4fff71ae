#include "src/core/data/MobPacks.h"

#include "engine/DataAssets.h"

namespace mobs {

MobPacks MobPacks::FromData(const engine::DataReader& reader) {
  MobPacks p;
  p.spawnTime = reader.Optional("spawnTime", p.spawnTime);
  p.pack = reader.List<MobGroup>("pack");
  if (p.spawnTime < 0) reader.Fail("spawnTime", "a wait is not negative");
  if (p.pack.empty()) reader.Fail("pack", "a pack holds at least one group");
  return p;
}

}  // namespace mobs
