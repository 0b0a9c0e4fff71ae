#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Routine.h"

namespace engine {

class Component;
class Context;

// One started routine: its frames and what it waits for.
struct RoutineState {
  enum class Wait : std::uint8_t { Running, Frames, Seconds, Realtime, EndOfFrame, Fixed, Until, While, Other };

  class RoutineScheduler* scheduler = nullptr;
  std::uint64_t id = 0;
  Component* owner = nullptr;
  Routine root;
  std::coroutine_handle<> leaf;     // the innermost frame, resumed when the wait is over
  Wait wait = Wait::Running;
  std::int64_t frame = 0;           // Frames: resume once frameCount reaches it; others: the frame it suspended in
  double until = 0;                 // Seconds and Realtime
  std::function<bool()> predicate;  // Until and While
  std::uint64_t awaited = 0;        // Other: the routine waited for
  bool running = false;
  bool stopped = false;
  bool finished = false;
  bool failed = false;
};

// The started routines of one context, resumed by the frame loop.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(Context& context);
  ~RoutineScheduler();

  Coroutine Start(Component& owner, Routine routine);
  void Stop(Coroutine routine);
  void StopAll(Component& owner);
  bool IsRunning(Coroutine routine) const;
  std::size_t count() const { return byId_.size(); }

  // Frame loop phases.
  void RunFrameWaits();   // after Update: frames, seconds, real time, conditions, other routines
  void RunFixedWaits();   // after each fixed step
  void RunEndOfFrame();   // after LateUpdate
  void StopEverything();

  // Used by the awaitables.
  void Suspend(RoutineState& state, RoutineState::Wait wait);
  Context& context() const { return context_; }

 private:
  bool Due(const RoutineState& s) const;
  void Resume(RoutineState& s);
  void Finish(RoutineState& s);
  template <class Pred>
  void Walk(Pred&& due);
  void Sweep();

  Context& context_;
  std::vector<std::unique_ptr<RoutineState>> states_;
  std::unordered_map<std::uint64_t, RoutineState*> byId_;
  std::uint64_t nextId_ = 1;
  int walking_ = 0;
  bool holes_ = false;
};

}  // namespace engine
