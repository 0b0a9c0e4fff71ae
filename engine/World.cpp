/*
 * Owns the game objects and drives their components from waking to destruction. Activation changes
 * set flags down the tree and then run Awake, OnEnable or OnDisable; newly enabled components wait
 * in a queue for Start, after which they join the update lists. Destruction is queued with life
 * tokens and carried out at the end of the frame, callbacks before freeing. Since callbacks may
 * re-enter this code, state flags are set before the calls, and lists are blanked with nulls and
 * compacted later.
 */
#include "engine/World.h"

#include <algorithm>
#include <exception>

#include "engine/Component.h"
#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace engine {

namespace {

// Logs a standard exception from one component's callback so that the remaining components still
// get theirs.
template <class F>
void Guarded(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Exception(e);
  }
}

}  // namespace

World::World(Context& context) : context_(context) {}

World::~World() = default;

bool World::IsLive(const GameObject& go) { return go.alive(); }

GameObject& World::NewObject(std::string_view name, Scene* scene, std::unique_ptr<Component> transform,
                             const ComponentClass& transformClass) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::string(name)));
  GameObject& go = *owned;
  // The index must match the object's place in objects_, because Release clears that slot by it.
  go.worldIndex_ = objects_.size();
  objects_.push_back(std::move(owned));
  ++liveObjects_;
  go.scene_ = scene;
  go.transform_ = static_cast<Transform*>(&go.Attach(std::move(transform), transformClass));
  scene->roots.push_back(go.transform_);
  return go;
}

void World::MarkActivation(GameObject& go, std::vector<GameObject*>& changed) {
  const Transform* parent = go.transform_->parent_;
  // A root has no parent to ask, so it counts as inactive while its scene is still being built.
  const bool parentActive = parent ? parent->gameObject().activeInHierarchy_ : !go.scene_->building;
  const bool now = go.activeSelf_ && parentActive && !go.building_ && !go.destroying_;
  // Children depend on this flag alone from above, so if it did not change, nothing below needs a
  // visit.
  if (now == go.activeInHierarchy_) return;
  go.activeInHierarchy_ = now;
  changed.push_back(&go);
  for (Transform* child : go.transform_->children_) MarkActivation(child->gameObject(), changed);
}

void World::RefreshActivation(std::span<GameObject* const> roots) {
  // Flags first, callbacks after: every object that wakes together is active before any Awake.
  std::vector<GameObject*> changed;
  for (GameObject* go : roots) MarkActivation(*go, changed);
  for (GameObject* go : changed) {
    const bool active = go->activeInHierarchy_;
    // A callback may add components or flip the object's activity. The size is therefore read
    // again on each pass, and the loop stops once the flag differs, since the nested refresh has
    // handled the new state.
    for (std::size_t i = 0; i < go->components_.size() && go->activeInHierarchy_ == active; ++i) {
      Component& c = *go->components_[i];
      if (active) {
        Activate(c);
      } else {
        Deactivate(c);
      }
    }
  }
}

void World::RefreshActivation(GameObject& go) {
  GameObject* one = &go;
  RefreshActivation(std::span<GameObject* const>(&one, 1));
}

void World::Activate(Component& c) {
  if (c.destroying_) return;
  if (!c.awoken_) {
    // Set before the call, so an Awake that triggers another activation does not run twice.
    c.awoken_ = true;
    Guarded([&] { c.Awake(); });
    // Awake may have switched its own object off, in which case OnEnable must not follow.
    if (!c.gameObject_->activeInHierarchy_) return;
  }
  if (c.enabled_ && !c.onEnabled_) EnableComponent(c);
}

void World::Deactivate(Component& c) {
  if (c.onEnabled_) DisableComponent(c);
  // Routines stop even for a component that was already disabled; disabling a component alone does
  // not stop them here.
  if (c.routineCount_ > 0) context_.routines().StopAll(c);
}

void World::EnableComponent(Component& c) {
  c.onEnabled_ = true;
  ComponentsChanged(c);
  Guarded([&] { c.OnEnable(); });
  // OnEnable may have disabled the component again; going on would queue or register a disabled
  // one.
  if (!c.onEnabled_) return;
  if (c.started_) {
    // Start runs once, so a component enabled again later goes straight back into the update
    // lists.
    Register(c);
  } else if (!c.startQueued_) {
    c.startQueued_ = true;
    startQueue_.push_back(&c);
  }
}

void World::DisableComponent(Component& c) {
  c.onEnabled_ = false;
  ComponentsChanged(c);
  // Leaving the lists comes before OnDisable: if that callback enables the component again, its
  // new registration is kept.
  Unregister(c);
  Guarded([&] { c.OnDisable(); });
}

void World::ComponentsChanged(Component& c) {
  // NewObject assigns transform_ after Attach returns, hence the test.
  if (Transform* t = c.gameObject_->transform_) t->OnChanged(Transform::Change::Hierarchy);
}

void World::Register(Component& c) {
  const std::uint32_t calls = c.class_->callbacks;
  if (calls & kCallsUpdate) AddTo(update_, c, c.updateSlot_);
  if (calls & kCallsLateUpdate) AddTo(lateUpdate_, c, c.lateUpdateSlot_);
  if (calls & kCallsFixedUpdate) AddTo(fixedUpdate_, c, c.fixedUpdateSlot_);
}

void World::Unregister(Component& c) {
  RemoveFrom(update_, c.updateSlot_);
  RemoveFrom(lateUpdate_, c.lateUpdateSlot_);
  RemoveFrom(fixedUpdate_, c.fixedUpdateSlot_);
}

void World::AddTo(Walkable& list, Component& c, std::int32_t& slot) {
  // A slot of zero or more means the component is already listed, so a repeated Register adds no
  // duplicate.
  if (slot >= 0) return;
  slot = static_cast<std::int32_t>(list.items.size());
  list.items.push_back(&c);
}

void World::RemoveFrom(Walkable& list, std::int32_t& slot) {
  if (slot < 0) return;
  // Blanking instead of erasing keeps the other components' slots valid and does not shift entries
  // under a running walk.
  list.items[static_cast<std::size_t>(slot)] = nullptr;
  list.holes = true;
  slot = -1;
}

// Closes the gaps in order and rewrites the slots: in [A, null, C], C moves from slot 2 to 1. The
// member pointer must name the slot that belongs to this list.
void World::Sweep(Walkable& list, std::int32_t Component::*slot) {
  std::size_t out = 0;
  for (Component* c : list.items) {
    if (!c) continue;
    c->*slot = static_cast<std::int32_t>(out);
    list.items[out++] = c;
  }
  list.items.resize(out);
  list.holes = false;
}

template <class F>
void World::Walk(Walkable& list, F&& call) {
  ++list.walking;
  // Components added during the walk join from the next walk on.
  for (std::size_t i = 0, n = list.items.size(); i < n; ++i) {
    // The entry is read by index at its turn, because a callback may grow the vector or blank a
    // later entry.
    if (Component* c = list.items[i]) {
      try {
        call(*c);
      } catch (const std::exception& e) {
        Log::Exception(e);
      }
    }
  }
  --list.walking;
}

void World::RunStarts() {
  while (!startQueue_.empty()) {
    // Components enabled by a Start land in the emptied queue, and the outer loop runs them in
    // this same call.
    startBatch_.swap(startQueue_);
    for (std::size_t i = 0; i < startBatch_.size(); ++i) {
      Component* c = startBatch_[i];
      if (!c) continue;
      // Cleared before the checks, so a component skipped as disabled can be queued again when it
      // is enabled.
      c->startQueued_ = false;
      if (c->started_ || !c->onEnabled_) continue;  // disabled before it started: starts when enabled again
      c->started_ = true;
      Guarded([&] { c->Start(); });
      // Start may have disabled the component. If it was switched off and on again, it is already
      // listed and Register changes nothing.
      if (c->onEnabled_) Register(*c);
    }
    startBatch_.clear();
  }
}

void World::RunFixedUpdate() {
  Walk(fixedUpdate_, [](Component& c) { c.FixedUpdate(); });
  if (fixedUpdate_.holes) Sweep(fixedUpdate_, &Component::fixedUpdateSlot_);
}

void World::RunUpdate() {
  Walk(update_, [](Component& c) { c.Update(); });
  if (update_.holes) Sweep(update_, &Component::updateSlot_);
}

void World::RunLateUpdate() {
  Walk(lateUpdate_, [](Component& c) { c.LateUpdate(); });
  if (lateUpdate_.holes) Sweep(lateUpdate_, &Component::lateUpdateSlot_);
}

void World::Destroy(Object& object, float delay) {
  if (!object.alive()) return;
  if (auto* t = dynamic_cast<Transform*>(&object); t && !t->gameObject_->destroying_) {
    Log::Error("Destroying the transform component is not permitted; destroy its game object instead");
    return;
  }
  if (delay > 0) {
    // The due time is on the scaled game clock, so a time scale of zero holds it back. The token
    // lets the later pass learn whether the object is still there without touching it.
    delayed_.push_back({context_.time().time + delay, &object, LifeToken::Acquire(object.lifeToken())});
    return;
  }
  QueueDestroy(object);
}

void World::QueueDestroy(Object& object) {
  if (auto* go = dynamic_cast<GameObject*>(&object)) {
    go->destroyQueued_ = true;
    go->transform_->OnChanged(Transform::Change::Hierarchy);
  }
  destroyQueue_.emplace_back(&object, LifeToken::Acquire(object.lifeToken()));
}

void World::RunDelayedDestroys(double now) {
  if (delayed_.empty()) return;
  // Entries still waiting stay in front in their order: at time 5, due times 3, 7, 5 leave 7
  // waiting and make 3 and 5 ready.
  auto due = std::stable_partition(delayed_.begin(), delayed_.end(), [now](const DelayedDestroy& d) { return d.at > now; });
  std::vector<DelayedDestroy> ready(due, delayed_.end());
  // The ready entries leave the list before any is queued, because a change notification could add
  // new delayed destroys.
  delayed_.erase(due, delayed_.end());
  for (const DelayedDestroy& d : ready) {
    if (d.token->alive) QueueDestroy(*d.object);
    LifeToken::Release(d.token);
  }
}

void World::RunEndOfFrameDestruction() {
  while (!destroyQueue_.empty()) {
    // Callbacks may queue more objects, so the batch is taken out first and the loop repeats until
    // nothing is left.
    auto batch = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& [object, token] : batch) {
      // An object that went earlier, with its parent or through a second request, is skipped by
      // its token.
      if (token->alive) {
        if (auto* go = dynamic_cast<GameObject*>(object)) {
          DestroyObjectNow(*go);
        } else {
          DestroyComponentNow(static_cast<Component&>(*object));
        }
      }
      LifeToken::Release(token);
    }
  }
  // Freed objects leave null slots, which are closed once the queue is drained.
  if (objectHoles_) CompactObjects();
}

void World::DestroyImmediate(GameObject& go) {
  if (!go.alive()) return;
  DestroyObjectNow(go);
}

void World::CallOnDestroy(GameObject& go) {
  go.destroying_ = true;
  for (std::size_t i = 0; i < go.components_.size(); ++i) {
    Component& c = *go.components_[i];
    if (c.destroying_) continue;
    c.destroying_ = true;
    // A component that was not woken gets no OnDestroy. Parents are called before their children,
    // while the whole tree still exists.
    if (c.awoken_) Guarded([&] { c.OnDestroy(); });
  }
  for (std::size_t i = 0; i < go.transform().children_.size(); ++i) CallOnDestroy(go.transform().children_[i]->gameObject());
}

void World::Release(GameObject& go) {
  // Children first, so no parent is freed under a living child.
  while (!go.transform_->children_.empty()) Release(go.transform_->children_.back()->gameObject());
  // Start queue, update lists and routines must let go of the component before its memory goes.
  for (auto& c : go.components_) {
    Reshaped(*c);
    ForgetStart(*c);
    Unregister(*c);
    if (c->routineCount_ > 0) context_.routines().StopAll(*c);
    c->MarkDead();
  }
  go.MarkDead();
  // Unlinking needs the living transform, so it precedes the reset, which frees the object; go
  // must not be used after that.
  go.transform_->DetachFromParent();
  objects_[go.worldIndex_].reset();
  objectHoles_ = true;
  --liveObjects_;
}

void World::DestroyObjectNow(GameObject& go) {
  if (go.destroying_) return;
  // The refresh treats a destroying object as inactive, so this flag is what makes OnDisable run.
  // It also stops a callback from starting the same destruction again.
  go.destroying_ = true;
  RefreshActivation(go);  // OnDisable down the tree
  CallOnDestroy(go);
  Release(go);
}

void World::DestroyComponentNow(Component& c) {
  if (c.destroying_) return;
  c.destroying_ = true;
  if (c.onEnabled_) DisableComponent(c);
  if (c.routineCount_ > 0) context_.routines().StopAll(c);
  if (c.awoken_) Guarded([&] { c.OnDestroy(); });
  ForgetStart(c);
  Unregister(c);
  c.MarkDead();
  Reshaped(c);
  auto& list = c.gameObject_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
  // Erasing the owning pointer frees the component, so it comes last.
  if (it != list.end()) list.erase(it);
}

void World::Reshaped(const Component& c) {
  for (auto& [type, holders] : holders_) {
    if (!holders.stale && holders.holds(c)) holders.stale = true;
  }
}

void World::ForgetStart(Component& c) {
  if (!c.startQueued_) return;
  c.startQueued_ = false;
  // The component may be waiting in the queue or in the batch being run. Nulls keep the positions
  // that RunStarts is stepping through.
  std::replace(startQueue_.begin(), startQueue_.end(), &c, static_cast<Component*>(nullptr));
  std::replace(startBatch_.begin(), startBatch_.end(), &c, static_cast<Component*>(nullptr));
}

void World::CompactObjects() {
  std::size_t out = 0;
  for (auto& go : objects_) {
    if (!go) continue;
    go->worldIndex_ = out;
    // With no gap so far, the pointer is moved onto itself, which unique_ptr leaves intact.
    objects_[out++] = std::move(go);
  }
  objects_.resize(out);
  objectHoles_ = false;
}

template <class F>
void World::Broadcast(F&& fn) {
  // Targets are gathered first because callbacks may create or destroy objects; a Ref whose
  // component is gone yields null and is passed over.
  std::vector<Ref<Component>> targets;
  ForEachObject([&](GameObject& go) {
    if (!go.activeInHierarchy()) return;
    for (auto& c : go.components_) {
      if (c->onEnabled_) targets.emplace_back(c.get());
    }
  });
  for (auto& ref : targets) {
    if (Component* c = ref.get()) Guarded([&] { fn(*c); });
  }
}

void World::BroadcastPause(bool paused) {
  Broadcast([paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::BroadcastFocus(bool focused) {
  Broadcast([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void World::BroadcastQuit() {
  Broadcast([](Component& c) { c.OnApplicationQuit(); });
}

void World::DestroyAll() {
  RunEndOfFrameDestruction();
  // Delayed destroys are dropped, but their tokens still have to be released to balance the
  // Acquire.
  for (auto& d : delayed_) LifeToken::Release(d.token);
  delayed_.clear();
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    // Starting at roots takes down whole trees. The size is read again each time, so objects
    // created by callbacks are reached too.
    if (GameObject* go = objects_[i].get(); go && !go->transform_->parent_) DestroyImmediate(*go);
  }
  RunEndOfFrameDestruction();
  for (auto& go : objects_) {
    if (go) DestroyImmediate(*go);
  }
  objects_.clear();
}

void Destroy(Object& object, float delay) { Current().world().Destroy(object, delay); }

void DontDestroyOnLoad(GameObject& go) {
  // A child belongs to its parent's scene, so it cannot be moved on its own.
  if (go.transform().parent()) {
    Log::Warning("DontDestroyOnLoad only works for root objects");
    return;
  }
  go.MoveToScene(Current().scenes().dontDestroyOnLoadScene());
}

}  // namespace engine
