/*
 * Ties coroutine frames to the RoutineState of the started routine they run in. Awaiting a Routine
 * makes it the new leaf and runs it at once; when it ends, the final awaiter makes its awaiter the
 * leaf again. The other awaitables write their condition into the state and call Suspend, after
 * which control falls back to the scheduler, which later resumes the leaf.
 */
#include "engine/Routine.h"

#include <exception>

#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/RoutineScheduler.h"
#include "engine/Time.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) noexcept {
  auto& p = handle_.promise();
  // The inner routine shares its caller's state, so a wait inside it parks the whole chain.
  p.state = caller.promise().state;
  p.continuation = caller;
  p.state->leaf = handle_;
  return handle_;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  RoutineState* state = p.state;
  // After an exception the awaiting routines are not resumed: a failure in an inner routine ends
  // the whole started routine.
  if (p.continuation && !state->failed) {
    state->leaf = p.continuation;
    return p.continuation;
  }
  // This only sets a flag. Resume reads it once control is back there, and Finish then destroys
  // the frames.
  state->finished = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
  if (state) state->failed = true;
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Exception(e);
  } catch (...) {
    Log::Exception("a routine threw a non-standard exception");
  }
}

namespace {
// Relies on the state pointer being set before the body runs, by Start for the root and by
// Routine::await_suspend for inner routines.
RoutineState& StateOf(Routine::Handle caller) { return *caller.promise().state; }
}  // namespace

// A default Coroutine has id 0, which is not handed out because ids start at 1, so awaiting it
// goes on at once.
bool Coroutine::await_ready() const { return !Current().routines().IsRunning(*this); }
void Coroutine::await_suspend(Routine::Handle caller) const {
  RoutineState& s = StateOf(caller);
  s.awaited = id;
  s.scheduler->Suspend(s, RoutineState::Wait::Other);
}

void WaitForSeconds::await_suspend(Routine::Handle caller) const {
  RoutineState& s = StateOf(caller);
  s.until = s.scheduler->context().time().time + seconds;
  s.scheduler->Suspend(s, RoutineState::Wait::Seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle caller) const {
  RoutineState& s = StateOf(caller);
  s.until = s.scheduler->context().time().realtimeSinceStartup + seconds;
  s.scheduler->Suspend(s, RoutineState::Wait::Realtime);
}

void NextFrame::await_suspend(Routine::Handle caller) const {
  RoutineState& s = StateOf(caller);
  s.scheduler->Suspend(s, RoutineState::Wait::Frames);
  // Must follow Suspend, which stores the current frame in the same field and would overwrite the
  // target.
  s.frame = s.scheduler->context().time().frameCount + 1;
}

void WaitFrames::await_suspend(Routine::Handle caller) const {
  RoutineState& s = StateOf(caller);
  s.scheduler->Suspend(s, RoutineState::Wait::Frames);
  // In frame 10, a count of 3 gives 13, and 0 or less gives 11.
  s.frame = s.scheduler->context().time().frameCount + (frames < 1 ? 1 : frames);
}

void WaitForEndOfFrame::await_suspend(Routine::Handle caller) const {
  RoutineState& s = StateOf(caller);
  s.scheduler->Suspend(s, RoutineState::Wait::EndOfFrame);
}

void WaitForFixedUpdate::await_suspend(Routine::Handle caller) const {
  RoutineState& s = StateOf(caller);
  s.scheduler->Suspend(s, RoutineState::Wait::Fixed);
}

void WaitUntil::await_suspend(Routine::Handle caller) const {
  RoutineState& s = StateOf(caller);
  // The state gets its own copy for Due to call; Resume clears it before the routine goes on.
  s.predicate = predicate;
  s.scheduler->Suspend(s, RoutineState::Wait::Until);
}

void WaitWhile::await_suspend(Routine::Handle caller) const {
  RoutineState& s = StateOf(caller);
  s.predicate = predicate;
  s.scheduler->Suspend(s, RoutineState::Wait::While);
}

}  // namespace engine
