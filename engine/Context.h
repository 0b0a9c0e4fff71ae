#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class World;
class SceneManager;
class RoutineScheduler;
struct TimeState;
class Device;

// Where the frame loop calls hooks that other engine layers (physics, window, servers) install.
enum class FramePhase {
  FrameStart,  // after queued completions were handed over
  FixedStep,   // after each fixed step's FixedUpdate
  Update,      // after every Update
  LateUpdate,  // after every LateUpdate
  Render,      // before end-of-frame routines
  EndOfFrame,  // after end-of-frame destruction and scene loads
};

struct ContextOptions {
  std::string name = "client";                // prefixes this client's log lines
  std::filesystem::path dataFolder{};         // the application's persistent data folder; empty: a default
  std::string deviceId{};                     // empty: generated once and kept in the data folder
  std::uint32_t randomSeed = 0x5EED1234u;     // seed of the engine's shared generator
};

// One client's world: its objects, scenes, time, routines and every per-client singleton.
// Two contexts in one process share nothing.
class Context {
 public:
  explicit Context(ContextOptions options = {});
  ~Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  const ContextOptions& options() const { return options_; }

  // Advances one frame by unscaledDelta seconds of real time.
  void Step(float unscaledDelta);
  // Steps frames of frameDelta until at least seconds have passed.
  void RunFor(double seconds, float frameDelta = 1.0f / 60.0f);
  // Steps until condition holds or limitSeconds have passed; returns whether it holds.
  bool RunUntil(const std::function<bool()>& condition, double limitSeconds, float frameDelta = 1.0f / 60.0f);

  // Thread-safe: fn runs on the main thread at the start of the next frame.
  void PostToMainThread(std::function<void()> fn);

  // Hooks run in installation order; the returned id removes one.
  std::uint64_t AddPhaseHook(FramePhase phase, std::function<void()> hook);
  void RemovePhaseHook(std::uint64_t id);

  // The context's one T, created on first use (from Context& when T takes it) and destroyed with
  // the context in reverse creation order.
  template <class T>
  T& Static();
  template <class T>
  T* FindStatic() const;

  World& world() { return *world_; }
  SceneManager& scenes() { return *scenes_; }
  RoutineScheduler& routines() { return *routines_; }
  TimeState& time() { return *time_; }
  Device& device() { return *device_; }

  // True while the frame loop walks components; structural changes are deferred then.
  bool inFrame() const { return inFrame_; }

  // Application notifications (settable by tests and by the window layer).
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  void Quit();  // broadcasts quit once; the app's loop stops on quitRequested()
  bool quitRequested() const { return quitRequested_; }
  bool paused() const { return paused_; }
  bool focused() const { return focused_; }

 private:
  struct StaticHolderBase {
    virtual ~StaticHolderBase() = default;
    virtual void* get() = 0;
  };
  template <class T>
  struct StaticHolder final : StaticHolderBase {
    template <class... A>
    explicit StaticHolder(A&&... a) : value(std::forward<A>(a)...) {}
    void* get() override { return &value; }
    T value;
  };
  struct Hook {
    std::uint64_t id;
    FramePhase phase;
    std::function<void()> fn;
  };

  static std::size_t NextStaticSlot();
  template <class T>
  static std::size_t StaticSlot() {
    static const std::size_t slot = NextStaticSlot();
    return slot;
  }
  void RunHooks(FramePhase phase);
  void DrainMainThreadQueue();

  ContextOptions options_;
  std::vector<std::unique_ptr<StaticHolderBase>> statics_;
  std::vector<std::size_t> staticOrder_;
  std::unique_ptr<TimeState> time_;
  std::unique_ptr<Device> device_;
  std::unique_ptr<World> world_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<SceneManager> scenes_;
  std::vector<Hook> hooks_;
  std::uint64_t nextHookId_ = 1;
  std::mutex queueMutex_;
  std::vector<std::function<void()>> queue_;
  std::vector<std::function<void()>> draining_;
  bool inFrame_ = false;
  bool paused_ = false;
  bool focused_ = true;
  bool quitRequested_ = false;
  bool quitBroadcast_ = false;
};

// The context being stepped on this thread. Asserts that one is.
Context& Current();
Context* TryCurrent();

// Makes a context current for a scope (tests, servers stepping several clients).
class ContextScope {
 public:
  explicit ContextScope(Context& context);
  ~ContextScope();
  ContextScope(const ContextScope&) = delete;
  ContextScope& operator=(const ContextScope&) = delete;

 private:
  Context* previous_;
};

// The current context's one T: the home of everything the game calls static or singleton.
template <class T>
T& ClientStatic() {
  return Current().Static<T>();
}

template <class T>
T& Context::Static() {
  const std::size_t slot = StaticSlot<T>();
  if (slot >= statics_.size()) statics_.resize(slot + 1);
  if (!statics_[slot]) {
    std::unique_ptr<StaticHolderBase> holder;
    if constexpr (std::is_constructible_v<T, Context&>) {
      holder = std::make_unique<StaticHolder<T>>(*this);
    } else {
      holder = std::make_unique<StaticHolder<T>>();
    }
    // A constructor may have created other statics (and grown the table) meanwhile.
    if (slot >= statics_.size()) statics_.resize(slot + 1);
    statics_[slot] = std::move(holder);
    staticOrder_.push_back(slot);
  }
  return *static_cast<T*>(statics_[slot]->get());
}

template <class T>
T* Context::FindStatic() const {
  const std::size_t slot = StaticSlot<T>();
  if (slot >= statics_.size() || !statics_[slot]) return nullptr;
  return static_cast<T*>(statics_[slot]->get());
}

}  // namespace engine
