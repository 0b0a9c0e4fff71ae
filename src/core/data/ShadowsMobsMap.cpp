#include "src/core/data/ShadowsMobsMap.h"

#include <string_view>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"

namespace core {

const std::string* ShadowsMobsMap::GetShadow(const engine::GameObject& mob) const {
  // A networked mob carries its template's name with the copy's suffix.
  constexpr std::string_view kCopy = "(Clone)";
  std::string_view name = mob.name();
  if (name.ends_with(kCopy)) name.remove_suffix(kCopy.size());
  for (const MobShadow& entry : mobShadows) {
    if (entry.mob == name) return &entry.shadow;
  }
  return nullptr;
}

const ShadowsMobsMap& ShadowsMobsMap::Get() { return engine::DataAssets::Load<ShadowsMobsMap>("mobs/ShadowsMobsMap.json"); }

}  // namespace core
