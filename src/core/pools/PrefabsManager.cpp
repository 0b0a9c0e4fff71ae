/*
 * Answers template lookups from a map built once in Awake.
 */
#include "src/core/pools/PrefabsManager.h"

#include "engine/Singleton.h"

namespace core {

engine::TemplateRef PrefabsManager::FindPrefab(std::string_view prefabName) const {
  const auto it = prefabs_.find(std::string(prefabName));
  return it == prefabs_.end() ? nullptr : it->second;
}

void PrefabsManager::Awake() {
  // A duplicate must stop here, before it builds a map of its own.
  if (!engine::Singleton<PrefabsManager>::KeepFirst(*this)) return;
  prefabs_ = prefabsLists_.GetAllPrefabs();
}

}  // namespace core
