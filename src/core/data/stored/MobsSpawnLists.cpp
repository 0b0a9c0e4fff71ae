#include "src/core/data/stored/MobsSpawnLists.h"

#include "engine/DataAssets.h"
#include "src/core/data/UniqueNames.h"

namespace core {

MobsWave MobsWave::FromData(const engine::DataReader& reader) {
  MobsWave w{reader.List<mobs::MobPacks>("packsGroup")};
  if (w.packsGroup.empty()) reader.Fail("packsGroup", "a wave holds at least one pack");
  return w;
}

MobsWaves MobsWaves::FromData(const engine::DataReader& reader) {
  MobsWaves w{reader.List<MobsWave>("mobsWaves")};
  if (w.mobsWaves.empty()) reader.Fail("mobsWaves", "at least one wave");
  return w;
}

MobSpawnData MobSpawnData::FromData(const engine::DataReader& reader) {
  MobSpawnData d;
  d.canSpawn = reader.Optional("canSpawn", d.canSpawn);
  d.mobPrefab = reader.Required<std::string>("mobPrefab");
  if (reader.Has("wave")) d.wave = reader.Child("wave").As<MobsWaves>();
  if (reader.Has("config")) d.config = reader.Child("config").As<MobSpawnConfig>();
  return d;
}

MobsSpawnList MobsSpawnList::FromData(const engine::DataReader& reader) {
  MobsSpawnList l{reader.Required<std::string>("name"), reader.List<MobSpawnData>("mobs")};
  if (l.mobs.empty()) reader.Fail("mobs", "a spawn list holds at least one mob kind");
  return l;
}

const MobsSpawnLists& MobsSpawnLists::Get() {
  return engine::DataAssets::Load<MobsSpawnLists>("mobs/MobsSpawnLists.json");
}

MobsSpawnLists MobsSpawnLists::FromData(const engine::DataReader& reader) {
  MobsSpawnLists result;
  result.lists_ = reader.List<MobsSpawnList>("lists");
  RequireUniqueNames(result.lists_, reader.Child("lists"));
  return result;
}

const MobsSpawnList* MobsSpawnLists::Find(std::string_view name) const {
  return FindByName(lists_, name);
}

}  // namespace core
