#include "src/core/pools/PrefabsManager.h"

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/World.h"

namespace core {

namespace {
struct RememberedPrefabs {
  engine::Ref<PrefabsManager> instance;
};
}  // namespace

PrefabsManager* PrefabsManager::Get() {
  RememberedPrefabs& remembered = engine::ClientStatic<RememberedPrefabs>();
  if (!remembered.instance) remembered.instance = engine::FindObjectOfType<PrefabsManager>();
  return remembered.instance.get();
}

engine::TemplateRef PrefabsManager::FindPrefab(std::string_view prefabName) const {
  const auto it = prefabs_.find(std::string(prefabName));
  return it == prefabs_.end() ? nullptr : it->second;
}

void PrefabsManager::Awake() {
  RememberedPrefabs& remembered = engine::ClientStatic<RememberedPrefabs>();
  if (remembered.instance && remembered.instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  remembered.instance = this;
  engine::DontDestroyOnLoad(gameObject());
  prefabs_ = prefabsLists.GetAllPrefabs();
}

}  // namespace core
