/*
 * Owns one engine instance: builds its subsystems, steps them in a fixed order each frame and
 * tears them down. A thread-local pointer tells which context is current, and ContextScope sets it
 * around the work and restores it after. Other threads hand in work through PostToMainThread,
 * whose locked queue is drained early in Step; RunFor and RunUntil just repeat Step.
 */
#include "engine/Context.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <system_error>

#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {

namespace {

thread_local Context* current = nullptr;
std::atomic<std::size_t> nextStaticSlot{0};

std::filesystem::path DefaultDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "velmora";
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".local/share/velmora";
  return std::filesystem::temp_directory_path() / "velmora";
}

// A folder that can't be created is logged but doesn't stop start-up; the options keep its path.
ContextOptions Resolve(ContextOptions options) {
  if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder();
  std::error_code ec;
  std::filesystem::create_directories(options.dataFolder, ec);
  if (ec) Log::Error("Can't create the data folder " + options.dataFolder.string() + ": " + ec.message());
  return options;
}

}  // namespace

Context& Current() {
  assert(current && "no engine context is current on this thread");
  return *current;
}

Context* TryCurrent() { return current; }

// Scopes nest, so they must end on the same thread in the reverse order they began.
ContextScope::ContextScope(Context& context) : previous_(current) { current = &context; }

ContextScope::~ContextScope() { current = previous_; }

std::size_t Context::NextStaticSlot() { return nextStaticSlot.fetch_add(1); }

Context::Context(ContextOptions options) : options_(Resolve(std::move(options))) {
  // Makes this context current already while the subsystems are built, so their constructors can
  // call Current().
  ContextScope scope(*this);
  time_ = std::make_unique<TimeState>();
  device_ = std::make_unique<Device>(options_);
  world_ = std::make_unique<World>(*this);
  routines_ = std::make_unique<RoutineScheduler>(*this);
  scenes_ = std::make_unique<SceneManager>(*this);
}

Context::~Context() {
  ContextScope scope(*this);
  // Objects go first, while routines, hooks and statics still exist for their teardown callbacks
  // to use.
  scenes_->UnloadAll();
  world_->DestroyAll();
  routines_->StopEverything();
  hooks_.clear();
  // Statics go in reverse creation order; a destructor may still reach earlier statics, or make
  // a new one, which then goes next.
  while (!staticOrder_.empty()) {
    const std::size_t slot = staticOrder_.back();
    staticOrder_.pop_back();
    // Moved out before it is destroyed, since its destructor may create a static and so change
    // statics_ meanwhile.
    std::unique_ptr<StaticHolderBase> holder = std::move(statics_[slot]);
    holder.reset();
  }
  statics_.clear();
  scenes_.reset();
  routines_.reset();
  world_.reset();
}

void Context::PostToMainThread(std::function<void()> fn) {
  std::lock_guard lock(queueMutex_);
  queue_.push_back(std::move(fn));
}

void Context::DrainMainThreadQueue() {
  {
    std::lock_guard lock(queueMutex_);
    // Swapping under the lock lets the functions run without it: one that posts again doesn't
    // deadlock, and its new work waits for the next drain.
    draining_.swap(queue_);
  }
  for (auto& fn : draining_) {
    try {
      fn();
    } catch (const std::exception& e) {
      Log::Exception(e);
    }
  }
  draining_.clear();
}

std::uint64_t Context::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
  hooks_.push_back({nextHookId_, phase, std::move(hook)});
  return nextHookId_++;
}

void Context::RemovePhaseHook(std::uint64_t id) {
  for (auto& h : hooks_) {
    // Only blanked, because RunHooks may be walking the list by index; it erases blank hooks when
    // its loop ends.
    if (h.id == id) h.fn = nullptr;
  }
}

void Context::RunHooks(FramePhase phase) {
  // The count is taken up front, so a hook added during this pass first runs in a later one.
  for (std::size_t i = 0, n = hooks_.size(); i < n; ++i) {
    if (hooks_[i].phase != phase || !hooks_[i].fn) continue;
    // A copy, as the hook may remove itself or add others, which can reallocate hooks_ while it
    // runs.
    auto fn = hooks_[i].fn;
    try {
      fn();
    } catch (const std::exception& e) {
      Log::Exception(e);
    }
  }
  std::erase_if(hooks_, [](const Hook& h) { return !h.fn; });
}

void Context::Step(float unscaledDelta) {
  ContextScope scope(*this);
  TimeState& t = *time_;
  // Written as a negation so that NaN also becomes 0.
  if (!(unscaledDelta >= 0) || std::isinf(unscaledDelta)) unscaledDelta = 0;
  ++t.frameCount;
  t.unscaledDeltaTime = unscaledDelta;
  t.unscaledTime += unscaledDelta;
  t.realtimeSinceStartup += unscaledDelta;
  // With a maximum of 0.1 and a scale of 0.5, a 0.4 s stall adds 0.4 to unscaled time but 0.05 to
  // game time.
  t.deltaTime = std::min(unscaledDelta, t.maximumDeltaTime) * t.timeScale;
  t.time += t.deltaTime;

  inFrame_ = true;
  DrainMainThreadQueue();
  RunHooks(FramePhase::FrameStart);
  world_->RunDelayedDestroys(t.time);
  world_->RunStarts();
  // Fixed steps catch up with game time; a tiny tolerance keeps float steps from slipping a frame.
  while (t.fixedDeltaTime > 0 && t.fixedTime + t.fixedDeltaTime <= t.time + 1e-7) {
    t.fixedTime += t.fixedDeltaTime;
    t.inFixedStep = true;
    world_->RunFixedUpdate();
    RunHooks(FramePhase::FixedStep);
    routines_->RunFixedWaits();
    t.inFixedStep = false;
  }
  // Repeated for components that the fixed steps added, so that they start before their first
  // Update.
  world_->RunStarts();
  world_->RunUpdate();
  RunHooks(FramePhase::Update);
  routines_->RunFrameWaits();
  world_->RunLateUpdate();
  RunHooks(FramePhase::LateUpdate);
  RunHooks(FramePhase::Render);
  routines_->RunEndOfFrame();
  world_->RunEndOfFrameDestruction();
  inFrame_ = false;
  scenes_->RunPending();
  // A second pass, for objects that the pending scene work marked for destruction.
  world_->RunEndOfFrameDestruction();
  RunHooks(FramePhase::EndOfFrame);
}

void Context::RunFor(double seconds, float frameDelta) {
  if (!(frameDelta > 0)) frameDelta = 1.0f / 60.0f;
  // 0.1 s over a float 0.02 gives slightly more than 5, and the 1e-6 stops that from becoming a
  // sixth frame. Zero seconds still steps once.
  const auto frames = static_cast<long long>(std::ceil(seconds / frameDelta - 1e-6));
  for (long long i = 0; i < std::max(1LL, frames); ++i) Step(frameDelta);
}

bool Context::RunUntil(const std::function<bool()>& condition, double limitSeconds, float frameDelta) {
  if (!(frameDelta > 0)) frameDelta = 1.0f / 60.0f;
  double elapsed = 0;
  while (true) {
    {
      ContextScope scope(*this);
      // Tested before the first step, so a condition that already holds costs no frame.
      if (condition()) return true;
    }
    if (elapsed >= limitSeconds) return false;
    Step(frameDelta);
    elapsed += frameDelta;
  }
}

void Context::SetPaused(bool paused) {
  ContextScope scope(*this);
  if (paused_ == paused) return;
  paused_ = paused;
  world_->BroadcastPause(paused);
}

void Context::SetFocused(bool focused) {
  ContextScope scope(*this);
  if (focused_ == focused) return;
  focused_ = focused;
  world_->BroadcastFocus(focused);
}

void Context::Quit() {
  ContextScope scope(*this);
  quitRequested_ = true;
  if (quitBroadcast_) return;
  // Set before the broadcast, so a component that calls Quit from OnApplicationQuit doesn't start
  // another one.
  quitBroadcast_ = true;
  world_->BroadcastQuit();
}

}  // namespace engine
