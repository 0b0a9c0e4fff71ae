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

}  // namespace core
