/*
 * Owns the started routines and takes them from start through waits to their end. Start runs a
 * routine up to its first wait, where an awaitable calls Suspend; the frame loop's Run functions
 * then walk the list and Resume those that are due. Finish destroys the frames but leaves the
 * entry in states_, and Sweep erases such entries only while walking_ is zero, so indices stay
 * valid during a walk.
 */
#include "engine/RoutineScheduler.h"

#include "engine/Component.h"
#include "engine/Context.h"
#include "engine/Time.h"

namespace engine {

RoutineScheduler::RoutineScheduler(Context& context) : context_(context) {}

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

Coroutine RoutineScheduler::Start(Component& owner, Routine routine) {
  if (!routine.valid()) return {};
  auto state = std::make_unique<RoutineState>();
  RoutineState& s = *state;
  s.scheduler = this;
  s.id = nextId_++;
  s.owner = &owner;
  s.leaf = routine.handle();
  routine.handle().promise().state = &s;
  s.root = std::move(routine);
  ++owner.routineCount_;
  byId_.emplace(s.id, &s);
  states_.push_back(std::move(state));
  // Copied before Resume, since a routine that ends without waiting may already have had its state
  // swept away.
  const Coroutine handle{s.id};
  Resume(s);
  return handle;
}

void RoutineScheduler::Suspend(RoutineState& s, RoutineState::Wait wait) {
  s.wait = wait;
  s.frame = context_.time().frameCount;
}

void RoutineScheduler::Resume(RoutineState& s) {
  s.wait = RoutineState::Wait::Running;
  s.predicate = nullptr;
  s.running = true;
  s.leaf.resume();
  s.running = false;
  // A stop asked for while the routine ran takes effect here, once its frames are no longer
  // executing.
  if (s.finished || s.stopped) Finish(s);
}

void RoutineScheduler::Finish(RoutineState& s) {
  // An empty root marks a state that has already finished and only waits for Sweep.
  if (!s.root.valid()) return;
  s.stopped = true;
  s.root = Routine();  // destroys every frame of the routine
  s.predicate = nullptr;
  --s.owner->routineCount_;
  byId_.erase(s.id);
  holes_ = true;
  if (walking_ == 0) Sweep();
}

void RoutineScheduler::Stop(Coroutine routine) {
  auto it = byId_.find(routine.id);
  if (it == byId_.end()) return;
  RoutineState& s = *it->second;
  s.stopped = true;
  // A routine that stops itself is only flagged here; destroying its frames now would pull them
  // from under the running code.
  if (!s.running) Finish(s);
}

void RoutineScheduler::StopAll(Component& owner) {
  if (owner.routineCount_ == 0) return;
  ++walking_;
  // The owner's count ends the scan early once its last routine is gone.
  for (std::size_t i = 0; i < states_.size() && owner.routineCount_ > 0; ++i) {
    RoutineState& s = *states_[i];
    if (s.owner != &owner || s.stopped) continue;
    s.stopped = true;
    if (!s.running) Finish(s);
  }
  --walking_;
  if (walking_ == 0 && holes_) Sweep();
}

bool RoutineScheduler::IsRunning(Coroutine routine) const {
  auto it = byId_.find(routine.id);
  return it != byId_.end() && !it->second->stopped;
}

bool RoutineScheduler::Due(const RoutineState& s) const {
  const TimeState& t = context_.time();
  // WaitForSeconds{0} in frame 7 is thus due in frame 8 at the earliest. Frames is exempt because
  // its field holds the target: NextFrame in frame 7 stores 8, and this test would still refuse it
  // in frame 8.
  if (s.frame >= t.frameCount && s.wait != RoutineState::Wait::Frames) return false;  // never in the frame it waited
  switch (s.wait) {
    case RoutineState::Wait::Frames: return t.frameCount >= s.frame;
    case RoutineState::Wait::Seconds: return t.time >= s.until;
    case RoutineState::Wait::Realtime: return t.realtimeSinceStartup >= s.until;
    case RoutineState::Wait::Until: return s.predicate();
    case RoutineState::Wait::While: return !s.predicate();
    // The wait ends whether the other routine ran to its end, failed or was stopped.
    case RoutineState::Wait::Other: return !IsRunning(Coroutine{s.awaited});
    // Fixed and EndOfFrame have walks of their own and are not due here.
    default: return false;
  }
}

template <class Pred>
void RoutineScheduler::Walk(Pred&& due) {
  ++walking_;
  // Routines started during the walk were already run up to their first wait.
  for (std::size_t i = 0, n = states_.size(); i < n; ++i) {
    // States live on the heap, so this reference holds even when a resumed routine starts others
    // and states_ grows.
    RoutineState& s = *states_[i];
    if (s.stopped || s.running || !due(s)) continue;
    Resume(s);
  }
  --walking_;
  if (walking_ == 0 && holes_) Sweep();
}

void RoutineScheduler::RunFrameWaits() {
  Walk([this](const RoutineState& s) { return Due(s); });
}

void RoutineScheduler::RunFixedWaits() {
  // With no frame check, a routine that waits for fixed steps in a loop can resume several times
  // in one frame.
  Walk([](const RoutineState& s) { return s.wait == RoutineState::Wait::Fixed; });
}

void RoutineScheduler::RunEndOfFrame() {
  Walk([](const RoutineState& s) { return s.wait == RoutineState::Wait::EndOfFrame; });
}

void RoutineScheduler::StopEverything() {
  ++walking_;
  // The size is read anew on each turn, so routines started while others are being destroyed are
  // stopped too.
  for (std::size_t i = 0; i < states_.size(); ++i) {
    RoutineState& s = *states_[i];
    s.stopped = true;
    if (!s.running) Finish(s);
  }
  --walking_;
  if (walking_ == 0) Sweep();
}

void RoutineScheduler::Sweep() {
  std::erase_if(states_, [](const std::unique_ptr<RoutineState>& s) { return s->stopped && !s->running && !s->root.valid(); });
  holes_ = false;
}

}  // namespace engine
