#include "src/core/data/ShadowsMobsMap.h"

#include "engine/DataAssets.h"
#include "engine/GameObject.h"

namespace core {

const std::string* ShadowsMobsMap::GetShadow(const engine::GameObject& mob) const {
  for (const MobShadow& entry : mobShadows) {
    if (entry.mob == mob.name()) return &entry.shadow;
  }
  return nullptr;
}

const ShadowsMobsMap& ShadowsMobsMap::Get() { return engine::DataAssets::Load<ShadowsMobsMap>("mobs/ShadowsMobsMap.json"); }

ShadowsMobsMap ShadowsMobsMap::FromData(const engine::DataReader& reader) {
  ShadowsMobsMap map;
  const engine::DataReader list = reader.Child("mobShadows");
  for (std::size_t i = 0; i < list.size(); ++i) {
    map.mobShadows.push_back({list.At(i).Required<std::string>("mob"), list.At(i).Required<std::string>("shadow")});
  }
  return map;
}

}  // namespace core
