#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Scene.h"
#include "engine/Signal.h"

namespace engine {

class Context;

enum class LoadSceneMode { Single, Additive };

// A scene load or unload that completes over the next frame.
struct AsyncOperation {
  bool isDone = false;
  float progress = 0;
  Signal<AsyncOperation&> completed;
};

// The scenes of one context. The composition root adds every named scene with its builder; build
// index 0 is the first scene. A load asked for during a frame happens at that frame's end, so the
// objects being walked are never pulled away; outside a frame it happens at once.
class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  explicit SceneManager(Context& context);
  ~SceneManager();
  static SceneManager& Get();

  // Adds a scene to the build; returns its build index.
  int AddToBuild(std::string name, Builder builder);
  int sceneCountInBuildSettings() const { return static_cast<int>(build_.size()); }
  bool IsInBuild(std::string_view name) const { return IndexOf(name) >= 0; }

  // An unknown name or index is logged and ignored.
  void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  // Completes at the end of the next frame; nullptr for an unknown scene.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

  Scene& GetActiveScene();
  bool SetActiveScene(Scene& scene);
  // Moves a root object into a loaded scene (so a kept object goes with that scene's next unload).
  // A child or an unloaded scene is logged and refused.
  bool MoveGameObjectToScene(GameObject& go, Scene& scene);
  Scene* GetSceneByName(std::string_view name) const;
  int sceneCount() const { return static_cast<int>(loaded_.size()); }
  Scene& GetSceneAt(int index) const { return *loaded_.at(static_cast<std::size_t>(index)); }
  Scene& dontDestroyOnLoadScene() const { return *dontDestroy_; }
  // Where new root objects go: the scene being built, else the active scene.
  Scene& sceneForNewObjects();

  Signal<Scene&, LoadSceneMode> sceneLoaded;
  Signal<Scene&> sceneUnloaded;
  Signal<Scene&, Scene&> activeSceneChanged;

  // Frame loop: performs the loads and unloads that are due.
  void RunPending();
  // Shutdown: unloads every scene.
  void UnloadAll();

 private:
  struct BuildEntry {
    std::string name;
    Builder builder;
  };
  struct Pending {
    int buildIndex = -1;
    std::string unloadName;
    LoadSceneMode mode = LoadSceneMode::Single;
    std::int64_t notBeforeFrame = 0;
    std::shared_ptr<AsyncOperation> op;
  };
  int IndexOf(std::string_view name) const;
  void Enqueue(Pending pending);
  void Load(int buildIndex, LoadSceneMode mode);
  void Unload(Scene& scene);
  Scene& NewScene(std::string name, int buildIndex);

  Context& context_;
  std::vector<BuildEntry> build_;
  std::vector<std::unique_ptr<Scene>> loaded_;
  std::unique_ptr<Scene> dontDestroyOwner_;
  Scene* dontDestroy_ = nullptr;
  Scene* active_ = nullptr;
  Scene* building_ = nullptr;
  std::vector<Pending> pending_;
  int nextHandle_ = 1;
};

}  // namespace engine
