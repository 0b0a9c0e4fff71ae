/*
 * Loads the loot tables and finds one by name; names are checked for uniqueness on reading, so a
 * lookup has one possible match.
 */
#include "src/mobs/MobLoots.h"

#include "engine/DataAssets.h"
#include "src/core/data/UniqueNames.h"

namespace core {

const MobLoots& MobLoots::Get() { return engine::DataAssets::Load<MobLoots>("mobs/MobLoots.json"); }

void MobLoots::AfterRead(const engine::DataReader& reader) const {
  RequireUniqueNames(tables_, reader.Child("tables"));
}

const MobLoot* MobLoots::Find(std::string_view name) const {
  return FindByName(tables_, name);
}

}  // namespace core
