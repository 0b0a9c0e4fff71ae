/*
 * Recycles copies of one template by moving them between a free list, despawned_, and a list of
 * those in use, spawned_. Spawn takes an object through Pop, places it and announces it; Despawn
 * hands it back through Push and announces that. Free objects are either deactivated or parked at
 * despawnPos, depending on mode. The lists hold Refs, which turn null when an object is destroyed
 * elsewhere, so the code tests them before use.
 */
#include "src/core/pools/Pool.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/effects/ParticleSystem.h"
#include "realtime/NetworkTemplateCache.h"
#include "src/core/pools/PoolsManager.h"

namespace core {

namespace {
bool Holds(const std::vector<engine::Ref<engine::GameObject>>& set, const engine::GameObject& object) {
  return std::any_of(set.begin(), set.end(), [&](const auto& ref) { return ref.get() == &object; });
}
}  // namespace

Pool::Pool(engine::TemplateRef templ) : prefab(std::move(templ)), size(1) {}

PoolType Pool::Type() const {
  // Audio wins when both flags are set.
  if (Audio) return PoolType::Audio;
  if (Particles) return PoolType::Particles;
  return PoolType::GO;
}

std::string Pool::poolName() const { return prefab ? prefab->name() : "None"; }

bool Pool::HasSpawned(const engine::GameObject& object) const { return Holds(spawned_, object); }

void Pool::PutAway(engine::GameObject& object) {
  if (mode == DespawnMode::Move) {
    object.transform().set_position(despawnPos);
  } else {
    object.SetActive(false);
  }
}

engine::GameObject& Pool::MakeFreeObject() {
  engine::GameObject& object = prefab->Instantiate();
  // A template is a factory: what it carries shows on its first copy. The audio layer plays named
  // sounds rather than sources on objects, so no template carries an audio source.
  if (!inspected_) {
    Particles = object.GetComponent<engine::ParticleSystem>() != nullptr;
    inspected_ = true;
  }
  despawned_.emplace_back(&object);
  PutAway(object);
  object.set_name(prefab->name());
  return object;
}

void Pool::Initialize() {
  despawned_.clear();
  if (!prefab) return;
  for (int i = 0; i < size; ++i) {
    if (totalCount() > size) break;
    realtime::NetworkTemplateCache::Get().AddIfAbsent(prefab);
    MakeFreeObject();
  }
}

engine::GameObject* Pool::Pop() {
  engine::GameObject* candidate = nullptr;
  // Dead refs go first, so that the back of the list is a live object. Taking the back reuses the
  // most recently returned one.
  std::erase_if(despawned_, [](const auto& ref) { return !ref; });  // destroyed elsewhere
  if (!despawned_.empty()) candidate = despawned_.back().get();
  if (!candidate) {
    if (!allowGrowth) return nullptr;
    // With size 2, both objects out and growth allowed, a third Pop makes one more and size
    // becomes 3.
    AddewObject();
    ++size;
    if (despawned_.empty()) return nullptr;
    candidate = despawned_.back().get();
  }
  std::erase_if(despawned_, [&](const auto& ref) { return ref.get() == candidate; });
  spawned_.emplace_back(candidate);
  // In Move mode the object was never deactivated, so there is nothing to switch on.
  if (mode == DespawnMode::Deactivate) candidate->SetActive(true);
  return candidate;
}

engine::GameObject* Pool::Spawn(engine::Vector3 position, engine::Quaternion rotation) {
  PoolsManager& manager = PoolsManager::Get();
  engine::GameObject* object = Pop();
  if (!object) {
    if (manager.debugMessages()) engine::Log::Info("No such object left");
    return nullptr;
  }
  object->transform().set_position(position);
  object->transform().set_rotation(rotation);
  // Sent after placement, so OnSpawn handlers see the final position. DespawnIn starts its timer
  // from this message, so with messages off it does not run.
  if (manager.spawnDespawnMessages()) object->SendMessage("OnSpawn");
  if (Particles && (particleSystemHandling & playOnSpawn)) {
    if (auto* particles = object->GetComponent<engine::ParticleSystem>()) particles->Play();
  }
  return object;
}

void Pool::Despawn(engine::GameObject& object) {
  // An object of another pool, or one already returned, is ignored, so a second Despawn sends no
  // second message.
  if (!HasSpawned(object)) return;
  Push(object);
  if (PoolsManager::Get().spawnDespawnMessages()) object.SendMessage("OnDespawn");
  if (Particles && (particleSystemHandling & stopOnDespawn)) {
    if (auto* particles = object.GetComponent<engine::ParticleSystem>()) particles->Stop();
  }
}

void Pool::Push(engine::GameObject& object) {
  // An object is spawned at most once: the first match is the one.
  const auto spawned = std::find_if(spawned_.begin(), spawned_.end(), [&](const auto& ref) { return ref.get() == &object; });
  if (spawned == spawned_.end() || Holds(despawned_, object)) return;
  spawned_.erase(spawned);
  despawned_.emplace_back(&object);
  PutAway(object);
  if (object.transform().parent()) object.transform().SetParent(nullptr);
}

void Pool::AddewObject() {
  if (!Empty() || !allowGrowth || !prefab) return;
  MakeFreeObject();
  if (PoolsManager::Get().debugMessages() && debugMessages) {
    engine::Log::Info("New object of " + poolName() + "added");
  }
}

// Adds a free object even when others are free or growth is off, and leaves size as it is.
void Pool::AddewObjectManualy() {
  if (prefab) MakeFreeObject();
}

void Pool::DespawnAll() {
  // Walks a copy because Push erases from spawned_. Calling Push directly means no OnDespawn
  // message and no particle stop.
  const std::vector<engine::Ref<engine::GameObject>> out = spawned_;
  for (const auto& ref : out) {
    if (ref) Push(*ref);
  }
}

// Destroys the free objects only. Those in use stay in spawned_ and can still be despawned into
// this pool.
void Pool::ClearAndDestroy() {
  for (const auto& ref : despawned_) {
    if (ref) engine::Destroy(*ref);  // at the end of the frame: the object tree may be being walked
  }
  despawned_.clear();
}

}  // namespace core
