#include "src/core/data/MobGroup.h"

#include "engine/DataAssets.h"

namespace mobs {

MobGroup MobGroup::FromData(const engine::DataReader& reader) {
  MobGroup g;
  g.spawnTime = reader.Optional("spawnTime", g.spawnTime);
  g.prefab = reader.Required<std::string>("prefab");
  if (reader.Has("config")) g.config = reader.Child("config").As<core::MobSpawnConfig>();
  g.count = reader.Required<int>("count");
  g.level = reader.Optional("level", g.level);
  if (g.spawnTime < 0) reader.Fail("spawnTime", "a wait is not negative");
  if (g.count < 1) reader.Fail("count", "a group holds at least one mob");
  if (g.level < 0) reader.Fail("level", "a mob level is not negative");
  return g;
}

}  // namespace mobs
