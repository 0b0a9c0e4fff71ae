/*
 * Keeps the build list and the loaded scenes, and carries out loads and unloads. Requests that
 * must wait go into pending_, and RunPending performs those that are due; outside a frame
 * LoadScene goes straight to Load. Load creates a scene, lets its builder fill it, then wakes its
 * objects and signals sceneLoaded, while Unload destroys the objects before the scene leaves the
 * list. building_ and active_ decide which scene receives new objects.
 */
#include "engine/SceneManager.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  // The result is a separate list, so callers can destroy or move roots while walking it.
  std::vector<GameObject*> out;
  out.reserve(roots.size());
  for (Transform* t : roots) out.push_back(&t->gameObject());
  return out;
}

SceneManager::SceneManager(Context& context) : context_(context) {
  // This scene is held outside loaded_, so lookups by name, sceneCount and a Single load pass it
  // by.
  dontDestroyOwner_ = std::make_unique<Scene>();
  dontDestroyOwner_->handle = -1;
  dontDestroyOwner_->name = "DontDestroyOnLoad";
  dontDestroyOwner_->isLoaded = true;
  dontDestroy_ = dontDestroyOwner_.get();
  // Objects made before the first load live in an untitled scene, as in a fresh process.
  active_ = &NewScene("", -1);
}

SceneManager::~SceneManager() = default;

SceneManager& SceneManager::Get() { return Current().scenes(); }

int SceneManager::AddToBuild(std::string name, Builder builder) {
  build_.push_back({std::move(name), std::move(builder)});
  // The index is the position in build_. If a name is added twice, IndexOf finds the first entry
  // and the second can be loaded only by index.
  return static_cast<int>(build_.size()) - 1;
}

int SceneManager::IndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < build_.size(); ++i) {
    if (build_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  const int index = IndexOf(name);
  if (index < 0) {
    Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it is not in the build");
    return;
  }
  LoadScene(index, mode);
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
    Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded because it is not in the build");
    return;
  }
  if (context_.inFrame()) {
    // A notBeforeFrame of 0 makes the load due at the next RunPending.
    Enqueue({buildIndex, {}, mode, 0, nullptr});
  } else {
    Load(buildIndex, mode);
  }
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  const int index = IndexOf(name);
  if (index < 0) {
    Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it is not in the build");
    return nullptr;
  }
  return LoadSceneAsync(index, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
    Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded because it is not in the build");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  // Asked for in frame 10, the load is due from frame 11 on.
  Enqueue({buildIndex, {}, mode, context_.time().frameCount + 1, op});
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
  if (!GetSceneByName(name)) {
    Log::Error("Scene '" + std::string(name) + "' couldn't be unloaded because it is not loaded");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  // A build index of -1 marks an unload. RunPending looks the name up again, since the scene may
  // be gone by then.
  Enqueue({-1, std::string(name), LoadSceneMode::Additive, context_.time().frameCount + 1, op});
  return op;
}

void SceneManager::Enqueue(Pending pending) { pending_.push_back(std::move(pending)); }

void SceneManager::RunPending() {
  const std::int64_t frame = context_.time().frameCount;
  while (true) {
    // The search restarts from the front each time because builders and signal handlers may add
    // requests; a new one that is already due runs in this same call. Requests not yet due are
    // passed over, so a direct load can overtake an earlier asynchronous one.
    auto it = std::find_if(pending_.begin(), pending_.end(), [frame](const Pending& p) { return p.notBeforeFrame <= frame; });
    if (it == pending_.end()) return;
    // Taken out of the queue before it runs, because the work below can change pending_.
    Pending p = std::move(*it);
    pending_.erase(it);
    if (p.buildIndex >= 0) {
      Load(p.buildIndex, p.mode);
    } else if (Scene* scene = GetSceneByName(p.unloadName)) {
      Unload(*scene);
    }
    // The operation completes even when no scene of that name was left to unload.
    if (p.op) {
      // Set before the signal, so handlers see a finished operation.
      p.op->isDone = true;
      p.op->progress = 1;
      p.op->completed.Emit(*p.op);
    }
  }
}

bool SceneManager::MoveGameObjectToScene(GameObject& go, Scene& scene) {
  if (go.transform().parent() || !scene.isLoaded) {
    Log::Warning("MoveGameObjectToScene takes a root object and a loaded scene");
    return false;
  }
  go.MoveToScene(scene);
  return true;
}

bool SceneManager::SetActiveScene(Scene& scene) {
  if (!scene.isLoaded || &scene == dontDestroy_) return false;
  // Choosing the scene that is already active succeeds without a signal.
  if (&scene != active_) {
    Scene& previous = *active_;
    // Switched before the signal, so a handler asking for the active scene gets the new one.
    active_ = &scene;
    activeSceneChanged.Emit(previous, scene);
  }
  return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
  for (const auto& s : loaded_) {
    // When a scene is loaded more than once, the one loaded earliest is found.
    if (s->name == name) return s.get();
  }
  return nullptr;
}

Scene& SceneManager::GetActiveScene() {
  // active_ is null after the last scene has been unloaded; an untitled scene is then made on
  // demand.
  if (!active_) active_ = &NewScene("", -1);
  return *active_;
}

Scene& SceneManager::sceneForNewObjects() {
  if (building_) return *building_;
  if (!active_) active_ = &NewScene("", -1);
  return *active_;
}

Scene& SceneManager::NewScene(std::string name, int buildIndex) {
  auto scene = std::make_unique<Scene>();
  scene->handle = nextHandle_++;
  scene->name = std::move(name);
  scene->buildIndex = buildIndex;
  scene->isLoaded = true;
  loaded_.push_back(std::move(scene));
  // The reference stays valid as loaded_ grows, because the vector holds pointers to the scenes.
  return *loaded_.back();
}

void SceneManager::Unload(Scene& scene) {
  World& world = context_.world();
  // A destroyed object's OnDestroy may create more; a few passes settle it.
  for (int pass = 0; pass < 8 && !scene.roots.empty(); ++pass) {
    const std::vector<GameObject*> roots = scene.GetRootGameObjects();
    for (GameObject* go : roots) {
      // Destroying one root may already have destroyed a later one in this copied list.
      if (go->alive()) world.DestroyImmediate(*go);
    }
  }
  if (!scene.roots.empty()) Log::Error("Scene '" + scene.name + "' kept objects that its destruction created");
  scene.isLoaded = false;
  auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](const auto& s) { return s.get() == &scene; });
  // Callers pass only scenes from loaded_, so the search finds an entry. Ownership moves to a
  // local, which keeps the scene alive for the sceneUnloaded handlers although lookups no longer
  // find it; it is freed on return.
  std::unique_ptr<Scene> owned = std::move(*it);
  loaded_.erase(it);
  // The earliest loaded scene takes over, without activeSceneChanged being sent.
  if (active_ == &scene) active_ = loaded_.empty() ? nullptr : loaded_.front().get();
  sceneUnloaded.Emit(*owned);
}

void SceneManager::Load(int buildIndex, LoadSceneMode mode) {
  const BuildEntry& entry = build_[static_cast<std::size_t>(buildIndex)];
  if (mode == LoadSceneMode::Single) {
    while (!loaded_.empty()) Unload(*loaded_.back());
  }
  Scene& scene = NewScene(entry.name, buildIndex);
  // A Single load has emptied loaded_ and left active_ null, so the new scene becomes active; an
  // Additive load keeps an existing active scene.
  if (!active_) active_ = &scene;
  scene.building = true;
  // A builder may itself cause a load, so the outer scene is remembered and restored afterwards.
  Scene* outer = building_;
  building_ = &scene;
  try {
    if (entry.builder) entry.builder(scene);
  } catch (const std::exception& e) {
    // A scene whose builder threw stays loaded with what was built so far, and is still woken and
    // announced.
    Log::Exception(e);
  }
  building_ = outer;
  scene.building = false;
  // Every object of the scene wakes once all of them exist, with those its builder kept across
  // loads (they left the scene while it was being built).
  std::vector<GameObject*> roots = scene.GetRootGameObjects();
  const std::vector<GameObject*> kept = dontDestroy_->GetRootGameObjects();
  roots.insert(roots.end(), kept.begin(), kept.end());
  context_.world().RefreshActivation(roots);
  sceneLoaded.Emit(scene, mode);
}

void SceneManager::UnloadAll() {
  // Queued requests are dropped without completing: their isDone stays false and completed is not
  // sent.
  pending_.clear();
  while (!loaded_.empty()) Unload(*loaded_.back());
  // Kept objects are destroyed after those of the loaded scenes, in repeated passes as in Unload,
  // but their scene itself remains.
  for (int pass = 0; pass < 8 && !dontDestroy_->roots.empty(); ++pass) {
    const std::vector<GameObject*> roots = dontDestroy_->GetRootGameObjects();
    for (GameObject* go : roots) {
      if (go->alive()) context_.world().DestroyImmediate(*go);
    }
  }
}

}  // namespace engine
