#include "src/mobs/MobLoots.h"

#include "engine/DataAssets.h"
#include "src/core/data/UniqueNames.h"

namespace core {

MobLoot MobLoot::FromData(const engine::DataReader& reader) {
  return MobLoot{reader.Required<std::string>("name"), reader.List<mobs::Loot>("loot")};
}

const MobLoots& MobLoots::Get() { return engine::DataAssets::Load<MobLoots>("mobs/MobLoots.json"); }

MobLoots MobLoots::FromData(const engine::DataReader& reader) {
  MobLoots result;
  result.tables_ = reader.List<MobLoot>("tables");
  RequireUniqueNames(result.tables_, reader.Child("tables"));
  return result;
}

const MobLoot* MobLoots::Find(std::string_view name) const {
  return FindByName(tables_, name);
}

}  // namespace core
