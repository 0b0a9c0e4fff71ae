/*
 * Checks spawn lists and their parts after reading, and looks lists up by name or by world. The
 * checks reject empty containers, so later code can count on at least one element in each.
 */
#include "src/core/data/stored/MobsSpawnLists.h"

#include "engine/DataAssets.h"
#include "src/core/data/UniqueNames.h"

#include <string>

namespace core {

void MobsWave::AfterRead(const engine::DataReader& reader) const {
  // Only emptiness is checked here, not what the packs contain.
  if (packsGroup.empty()) reader.Fail("packsGroup", "a wave holds at least one pack");
}

void MobsWaves::AfterRead(const engine::DataReader& reader) const {
  if (mobsWaves.empty()) reader.Fail("mobsWaves", "at least one wave");
}

void MobsAmbush::AfterRead(const engine::DataReader& reader) const {
  if (pack.empty()) reader.Fail("pack", "an ambush holds at least one group");
}

void MobsSpawnList::AfterRead(const engine::DataReader& reader) const {
  if (mobs.empty()) reader.Fail("mobs", "a spawn list holds at least one mob kind");
}

const MobsSpawnLists& MobsSpawnLists::Get() {
  return engine::DataAssets::Load<MobsSpawnLists>("mobs/MobsSpawnLists.json");
}

void MobsSpawnLists::AfterRead(const engine::DataReader& reader) const {
  // Unique names keep Find unambiguous; the child reader points a failure at the lists field.
  RequireUniqueNames(lists_, reader.Child("lists"));
}

const MobsSpawnList* MobsSpawnLists::Find(std::string_view name) const {
  return FindByName(lists_, name);
}

}  // namespace core

namespace core {

const MobsSpawnList* MobsSpawnLists::ForWorld(int world) const {
  // The number goes into the name unshifted: world 3 looks for World3Mobs.
  if (const MobsSpawnList* list = Find("World" + std::to_string(world) + "Mobs")) return list;
  return lists_.empty() ? nullptr : &lists_.front();
}

}  // namespace core
