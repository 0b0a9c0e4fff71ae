#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/Object.h"

namespace engine {

class Context;
class Component;
class GameObject;
struct Scene;

// The objects of one context and the lists the frame loop walks. Structural changes during a walk
// are deferred: a removed component leaves a hole that is swept after the walk, and one added is
// walked from the next frame on.
class World {
 public:
  explicit World(Context& context);
  ~World();

  Context& context() const { return context_; }

  // Every living object in creation order (including inactive ones).
  template <class F>
  void ForEachObject(F&& fn) const {
    for (std::size_t i = 0, n = objects_.size(); i < n; ++i) {
      if (GameObject* go = objects_[i].get(); go && IsLive(*go)) fn(*go);
    }
  }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

  // Marks an object or component for destruction at the end of this frame (or after delay seconds of
  // scaled game time). Destroying an object destroys its children.
  void Destroy(Object& object, float delay = 0.0f);
  // Destroys at once; for scene unloads and shutdown, never while the object is being walked.
  void DestroyImmediate(GameObject& go);

  std::size_t objectCount() const { return liveObjects_; }

  // Frame loop phases.
  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void RunDelayedDestroys(double now);
  void RunEndOfFrameDestruction();
  void BroadcastPause(bool paused);
  void BroadcastFocus(bool focused);
  void BroadcastQuit();
  void DestroyAll();

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;
  friend class SceneManager;
  friend class Template;

  struct Walkable {
    std::vector<Component*> items;
    int walking = 0;
    bool holes = false;
  };
  struct DelayedDestroy {
    double at;
    Object* object;
    LifeToken* token;
  };

  GameObject& NewObject(std::string_view name, Scene* scene, std::unique_ptr<Component> transform,
                        const struct ComponentClass& transformClass);
  static bool IsLive(const GameObject& go);
  // Recomputes activeInHierarchy below go and runs Awake/OnEnable/OnDisable as it changes.
  void RefreshActivation(GameObject& go);
  void RefreshActivation(std::span<GameObject* const> roots);
  static void MarkActivation(GameObject& go, std::vector<GameObject*>& changed);
  void Activate(Component& c);
  void Deactivate(Component& c);
  void EnableComponent(Component& c);
  void DisableComponent(Component& c);
  // A component of the object was switched on or off: its transform hears of it.
  static void ComponentsChanged(Component& c);
  void Register(Component& c);
  void Unregister(Component& c);
  static void AddTo(Walkable& list, Component& c, std::int32_t& slot);
  static void RemoveFrom(Walkable& list, std::int32_t& slot);
  template <class F>
  void Walk(Walkable& list, F&& call);
  static void Sweep(Walkable& list, std::int32_t Component::*slot);
  void DestroyObjectNow(GameObject& go);
  void Release(GameObject& go);
  static void CallOnDestroy(GameObject& go);
  void ForgetStart(Component& c);
  void DestroyComponentNow(Component& c);
  void QueueDestroy(Object& object);
  void CompactObjects();
  template <class F>
  void Broadcast(F&& fn);
  // The objects holding a component of type T, in creation order. The game asks for its managers,
  // mobs and rooms by type many times a frame, and the set changes only when a component or an
  // object comes or goes, so it is kept until then.
  template <class T>
  const std::vector<GameObject*>& Holders() const;
  // A component came or went: the kept holders of each of its types are found again when next asked.
  void Reshaped(const Component& c);

  Context& context_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::size_t liveObjects_ = 0;
  bool objectHoles_ = false;
  Walkable update_;
  Walkable lateUpdate_;
  Walkable fixedUpdate_;
  std::vector<Component*> startQueue_;
  std::vector<Component*> startBatch_;
  std::vector<std::pair<Object*, LifeToken*>> destroyQueue_;
  std::vector<DelayedDestroy> delayed_;
  struct TypeHolders {
    bool (*holds)(const Component&) = nullptr;
    bool stale = true;
    std::vector<GameObject*> objects;
  };
  mutable std::unordered_map<const std::type_info*, TypeHolders> holders_;
};

// Shorthands over the current context's world.
void Destroy(Object& object, float delay = 0.0f);
void DontDestroyOnLoad(GameObject& go);
template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

}  // namespace engine

#include "engine/Context.h"
#include "engine/GameObject.h"

namespace engine {

template <class T>
const std::vector<GameObject*>& World::Holders() const {
  auto [at, added] = holders_.try_emplace(&typeid(T));
  TypeHolders& holders = at->second;
  if (added) holders.holds = [](const Component& c) { return ComponentCast<const T>(const_cast<Component*>(&c)) != nullptr; };
  if (holders.stale) {
    holders.objects.clear();
    for (const auto& go : objects_) {
      if (go && IsLive(*go) && go->GetComponent<T>()) holders.objects.push_back(go.get());
    }
    holders.stale = false;
  }
  return holders.objects;
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
  for (GameObject* go : Holders<T>()) {
    if (!IsLive(*go) || (!includeInactive && !go->activeInHierarchy())) continue;
    if (T* found = go->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  for (GameObject* go : Holders<T>()) {
    if (!IsLive(*go) || (!includeInactive && !go->activeInHierarchy())) continue;
    go->GetComponents(out);
  }
  return out;
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
  return Current().world().FindObjectOfType<T>(includeInactive);
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
  return Current().world().FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
