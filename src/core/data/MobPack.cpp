#include "src/core/data/MobPack.h"

#include "engine/DataAssets.h"

namespace mobs {

MobPack MobPack::FromData(const engine::DataReader& reader) {
  MobPack p;
  p.spawnTime = reader.Optional("spawnTime", p.spawnTime);
  p.spawnPoint = reader.Optional<std::string>("spawnPoint", "");
  p.groups = reader.List<MobGroup>("groups");
  if (p.spawnTime < 0) reader.Fail("spawnTime", "a wait is not negative");
  if (p.groups.empty()) reader.Fail("groups", "a pack holds at least one group");
  return p;
}

}  // namespace mobs
