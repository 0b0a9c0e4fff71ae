/*
 * Hands out pooled objects by template or by name and takes them back. Inst resolves the template,
 * makes a growable pool if none has that name, then calls Spawn, which pops a free object and
 * places it; Despawn sends the messages and returns the object to the pool that counts it as
 * spawned. The static calls that touch pools go through Get(), so they share one pools_ list.
 * Start fills the listed pools one per frame, while a pool first made by Inst is initialized at
 * once.
 */
#include "src/core/pools/PoolsManager.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "realtime/NetworkTemplateCache.h"
#include "src/core/pools/Pool.h"
#include "src/core/pools/PrefabsManager.h"

namespace core {

namespace {
// CreatePool has already put the pool in the manager's list, so callers may drop the returned
// pointer. Growth has to be switched on here because a Pool built from a template starts with size
// 1 and may not grow.
std::shared_ptr<Pool> MakeGrowablePool(const engine::TemplateRef& templ) {
  std::shared_ptr<Pool> pool = PoolsManager::CreatePool(templ);
  pool->allowGrowth = true;
  pool->Initialize();
  return pool;
}
}  // namespace

PoolsManager& PoolsManager::Get() {
  if (PoolsManager* found = engine::Singleton<PoolsManager>::Get()) return *found;
  return engine::GameObject::Create("Pool manager").AddComponent<PoolsManager>();
}

// Overwrites the remembered manager, so the last one to wake is the one remembered, unlike
// PrefabsManager, which keeps the first.
void PoolsManager::Awake() { engine::Singleton<PoolsManager>::Remembered() = this; }

void PoolsManager::Start() {
  isPoolsInitializeEnd_ = false;
  StartCoroutine(InitializePools());
}

engine::Routine PoolsManager::InitializePools() {
  // The index and the fresh size() on each turn matter: a pool may be appended during the wait,
  // which would invalidate iterators, and it is still reached by this loop.
  for (std::size_t i = 0; i < pools_.size(); ++i) {
    pools_[i]->Initialize();
    co_await engine::NextFrame{};
  }
  isPoolsInitializeEnd_ = true;
}

Pool* PoolsManager::FindByName(std::string_view name) const {
  for (const auto& pool : pools_) {
    if (pool->poolName() == name) return pool.get();
  }
  return nullptr;
}

Pool* PoolsManager::Item(std::string_view name) const { return FindByName(name); }

std::vector<engine::TemplateRef> PoolsManager::Prefabs() const {
  std::vector<engine::TemplateRef> out;
  for (const auto& pool : pools_) out.push_back(pool->prefab);
  return out;
}

engine::GameObject* PoolsManager::Inst(const engine::TemplateRef& templ, engine::Vector3 position,
                                       engine::Quaternion rotation) {
  if (!templ) return nullptr;
  engine::TemplateRef resolved = realtime::NetworkTemplateCache::Get().Find(templ->name());
  if (!resolved) resolved = templ;
  if (!Get().FindByName(templ->name())) MakeGrowablePool(resolved);
  // Spawn compares templates, not names, so a pool found by name above must hold this same
  // template for an object to come back.
  return Spawn(resolved, position, rotation);
}

engine::TemplateRef PoolsManager::FindTemplate(std::string_view prefabId) {
  engine::TemplateRef resolved = realtime::NetworkTemplateCache::Get().Find(prefabId);
  if (!resolved) {
    if (PrefabsManager* registry = engine::Singleton<PrefabsManager>::Get()) resolved = registry->FindPrefab(prefabId);
  }
  if (!resolved) resolved = engine::TemplateRegistry::Get().Find(prefabId);
  return resolved;
}

engine::GameObject* PoolsManager::Inst(std::string_view prefabId, engine::Vector3 position,
                                       engine::Quaternion rotation) {
  engine::TemplateRef resolved = FindTemplate(prefabId);
  if (!resolved) return nullptr;
  if (!Get().FindByName(prefabId)) MakeGrowablePool(resolved);
  return Spawn(resolved, position, rotation);
}

namespace {
// Passes nullptr through, so an exhausted pool needs no check by the caller. The transform is set
// before OnSpawn goes out, so handlers already see the final position and rotation.
engine::GameObject* Place(engine::GameObject* object, engine::Vector3 position, engine::Quaternion rotation) {
  if (!object) return nullptr;
  object->transform().set_position(position);
  object->transform().set_rotation(rotation);
  if (PoolsManager::Get().spawnDespawnMessages()) object->SendMessage("OnSpawn");
  return object;
}
}  // namespace

engine::GameObject* PoolsManager::Spawn(const engine::TemplateRef& templ, engine::Vector3 position,
                                        engine::Quaternion rotation) {
  for (const auto& pool : Get().pools_) {
    // The first pool with this template decides: if its Pop gives nothing, no later pool is tried.
    if (pool->prefab == templ) return Place(pool->Pop(), position, rotation);
  }
  return nullptr;
}

engine::GameObject* PoolsManager::Spawn(std::string_view name, engine::Vector3 position,
                                        engine::Quaternion rotation) {
  PoolsManager& manager = Get();
  Pool* pool = manager.FindByName(name);
  if (!pool) return nullptr;
  engine::GameObject* object = pool->Pop();
  if (!object) {
    if (manager.debugMessages_) engine::Log::Info("No such object left");
    return nullptr;
  }
  return Place(object, position, rotation);
}

void PoolsManager::Despawn(engine::GameObject* object) {
  if (!object) return;
  PoolsManager& manager = Get();
  // Sent before any pool is searched, so an object that no pool owns hears them too;
  // DespawnOrDestroy relies on this.
  if (manager.spawnDespawnMessages_) {
    object->SendMessage(ON_DESPAWN_MSG_NAME);
    object->SendMessage(ON_DESPAWNED_MSG_NAME);
  }
  for (const auto& pool : manager.pools_) {
    if (pool->HasSpawned(*object)) {
      pool->Despawn(*object);
      return;
    }
  }
}

void PoolsManager::Despawn(engine::GameObject* object, float delay) {
  PoolsManager& manager = Get();
  manager.StartCoroutine(manager.DespawnLater(engine::Ref<engine::GameObject>(object), delay));
}

// Parameters are taken by value because the routine outlives the call that started it. Despawn
// ignores a null pointer after the wait.
engine::Routine PoolsManager::DespawnLater(engine::Ref<engine::GameObject> object, float delay) {
  co_await engine::WaitForSeconds{delay};
  Despawn(object.get());
}

std::shared_ptr<Pool> PoolsManager::CreatePool(const engine::TemplateRef& templ) {
  auto pool = std::make_shared<Pool>(templ);
  RegisterPool(pool);
  return pool;
}

void PoolsManager::RegisterPool(const std::shared_ptr<Pool>& pool) {
  auto& list = Get().pools_;
  // Compares pointers, not templates: the same pool is listed once, but two pools of one template
  // may both be listed, and searches then find the earlier.
  if (std::find(list.begin(), list.end(), pool) == list.end()) list.push_back(pool);
}

void PoolsManager::RemovePool(std::string_view name) {
  auto& list = Get().pools_;
  const auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p->poolName() == name; });
  // Gives up only the manager's share of the first pool with that name; another holder of the
  // pointer keeps the pool alive.
  if (it != list.end()) list.erase(it);
}

void PoolsManager::DespawnAll() {
  for (const auto& pool : Get().pools_) pool->DespawnAll();
}

bool PoolsManager::Owns(const engine::GameObject& object) {
  const auto& pools = Get().pools_;
  return std::any_of(pools.begin(), pools.end(), [&](const auto& pool) { return pool->HasSpawned(object); });
}

void PoolsManager::DespawnOrDestroy(engine::GameObject& object) {
  // Must be asked before Despawn: afterwards the pool no longer counts the object as spawned, and
  // an object just returned to it would be destroyed.
  const bool pooled = Owns(object);
  Despawn(&object);
  if (!pooled) engine::Destroy(object);
}

void PoolsManager::RegisterPrefabInPool(const engine::TemplateRef& templ, int count) {
  // A name already listed is left as it is, and its size is not raised to count.
  if (!templ || FindByName(templ->name())) return;
  auto pool = std::make_shared<Pool>(templ);
  pool->size = count;
  pool->allowGrowth = true;
  // Not initialized here; InitializePools does that, so the call has to come before that pass has
  // ended.
  pools_.push_back(std::move(pool));
}

void PoolsManager::AddPrefabToPool(const engine::TemplateRef& templ) {
  if (!templ) return;
  if (Pool* pool = FindByName(templ->name())) {
    // Only the wanted size changes, no object is made here: a pool registered with 5 stands at 6.
    ++pool->size;
    return;
  }
  MakeGrowablePool(templ);
}

}  // namespace core
